/*
 * Draws a highlight-coloured frame kWidth pixels outside whichever control inside its parent area
 * holds the keyboard focus. The application's focusChanged signal calls follow, which moves the
 * event filter from the old control to the new one. The filter calls place whenever that control
 * moves, resizes, shows or hides, and place recomputes the geometry or hides the ring.
 */
#include "app/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace varrowby {

namespace {

constexpr int kWidth = 2;

}  // namespace

FocusRing::FocusRing(QWidget* area) : QWidget(area) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
    if (target_) target_->removeEventFilter(this);
    // Focus on the area itself or outside it leaves no target, and the ring hides. The old
    // control's filter is removed first so it can no longer move the ring.
    target_ = focused && focused != parentWidget() && parentWidget()->isAncestorOf(focused)
                  ? focused
                  : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);  // follows it when it moves or goes
    place();
}

void FocusRing::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // Maps the control into the parent's coordinates and grows it by kWidth on each side: a 100x20
    // control at (10,10) gives a ring at (8,8), 104x24.
    const QRect area(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(area.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Raising keeps the ring above sibling controls added after it.
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide || event->type() == QEvent::Show))
        place();
    // Returns false, so the watched control still receives every event.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the path, so an inset of half the width keeps the 2-pixel stroke
    // inside the widget.
    painter.drawRect(
        QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

}  // namespace varrowby
