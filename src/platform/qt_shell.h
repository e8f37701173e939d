#pragma once

#include "platform/event_yield.h"
#include "platform/mouse_position.h"
#include "platform/shell.h"

#include <QElapsedTimer>

namespace varrowby {

class QtShell : public Shell {
  public:
    void openFolder(const QString& path) override;
    void openUrl(const QString& address) override;
    QString desktopFolder() override;
    void openFile(const QString& path) override;
    void showInFolder(const QString& path) override;
};

// Handles the pending events at most every few milliseconds: a command that
// yields thousands of times a second (a join of many small files) would
// otherwise spend its time repainting, and the window sees no difference.
class QtEventYield : public EventYield {
  public:
    void processPendingEvents() override;

  private:
    QElapsedTimer sinceProcessed_;
};

class QtMousePosition : public MousePosition {
  public:
    QPoint screenPosition() override;
};

}  // namespace varrowby
