#include "app/pointer_feedback.h"

#include <QMouseEvent>
#include <QWidget>

namespace varrowby {

void PointerFeedback::watch(QWidget* control) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void PointerFeedback::showHandOver(QWidget* control) {
    handControls_.insert(control);
    watch(control);
}

void PointerFeedback::showArrowOver(QWidget* control) {
    watch(control);
}

bool PointerFeedback::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove || pointer_.isBusy()) return false;
    auto* control = static_cast<QWidget*>(watched);
    // A move over a child reaches its containers too; only the control right
    // under the pointer decides.
    if (control->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) return false;
    pointer_.set(handControls_.contains(watched) ? PointerSetting::Custom
                                                 : PointerSetting::Default);
    return false;
}

}  // namespace varrowby
