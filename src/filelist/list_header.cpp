/*
 * Takes over the divider drag. A left press within five pixels either side of the last column's
 * right edge starts it, moves resize that column from its width at the press, and the release ends
 * it. Every other event goes to QHeaderView.
 */
#include "filelist/list_header.h"

#include <QMouseEvent>

namespace varrowby {

namespace {
constexpr int kGrip = 5;  // pixels either side of the divider's line
}  // namespace

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Tracking lets moves with no button held reach mouseMoveEvent, which shows the split pointer
    // over the divider.
    setMouseTracking(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // as a tree view's own heading
}

bool ListHeader::onDivider(int x) const {
    if (count() == 0) return false;
    const int last = logicalIndex(count() - 1);
    const int edge = sectionViewportPosition(last) + sectionSize(last);
    return x >= edge - kGrip && x <= edge + kGrip;
}

void ListHeader::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    // Only an Interactive column, as the list view sets it, may be widened by hand.
    if (event->button() == Qt::LeftButton && onDivider(x) && sectionResizeMode(0) == Interactive) {
        dragFrom_ = x;
        widthAtPress_ = sectionSize(logicalIndex(count() - 1));
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void ListHeader::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (dragFrom_ >= 0) {
        resizeSection(logicalIndex(count() - 1),
                      std::max(minimumSectionSize(), widthAtPress_ + x - dragFrom_));
        event->accept();
        return;
    }
    if (event->buttons() == Qt::NoButton)
        setCursor(onDivider(x) ? Qt::SplitHCursor : Qt::ArrowCursor);
    QHeaderView::mouseMoveEvent(event);
}

void ListHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (dragFrom_ >= 0 && event->button() == Qt::LeftButton) {
        dragFrom_ = -1;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

}  // namespace varrowby
