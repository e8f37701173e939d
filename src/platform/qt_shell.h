#pragma once

#include "platform/event_yield.h"
#include "platform/mouse_position.h"
#include "platform/shell.h"

namespace varrowby {

class QtShell : public Shell {
  public:
    void openFolder(const QString& path) override;
    void openUrl(const QString& address) override;
    QString desktopFolder() override;
};

class QtEventYield : public EventYield {
  public:
    void processPendingEvents() override;
};

class QtMousePosition : public MousePosition {
  public:
    QPoint screenPosition() override;
};

}  // namespace varrowby
