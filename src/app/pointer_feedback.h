#pragma once

#include "platform/pointer_setting.h"

#include <QObject>
#include <QSet>

class QWidget;

namespace varrowby {

// The hand over push buttons and the arrow over the window, its frames, option
// buttons and the separator box; neither ever replaces the hourglass.
class PointerFeedback : public QObject {
    Q_OBJECT
  public:
    explicit PointerFeedback(PointerSetting& pointer) : pointer_(pointer) {}

    void showHandOver(QWidget* control);
    void showArrowOver(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget* control);

    PointerSetting& pointer_;
    QSet<QObject*> handControls_;
};

}  // namespace varrowby
