/*
 * Moves entries by trading texts: itemClick records the selected entry and shows the drag pointer,
 * and mouseDown starts the drag. Each pointer move with the left button held then swaps the
 * dragged text with the entry under the pointer and follows it there, and mouseUp ends the drag.
 */
#include "filelist/drag_reorder.h"

#include <QTreeWidget>

namespace varrowby {

QCursor dragPointerFrom(const QString& pictureFile) {
    return loadCursorFile(pictureFile).value_or(QCursor(Qt::DragMoveCursor));
}

void DragReorder::itemClick() {
    QTreeWidget& view = list_.view();
    view.setCursor(dragPointer_);
    const int selected = list_.selectedPosition();
    // Positions are 1-based and model rows 0-based, so position 3 is row 2; position 0 means
    // nothing is selected and leaves no dragged entry.
    DragItem = selected > 0 ? QPersistentModelIndex(view.model()->index(selected - 1, 0))
                            : QPersistentModelIndex();
}

void DragReorder::mouseUp() {
    ListMouseDown = false;
    list_.view().setCursor(Qt::ArrowCursor);
}

void DragReorder::pointerMove(QPoint position, Qt::MouseButtons held) {
    if (!windowPointer_.isBusy()) windowPointer_.set(PointerSetting::Default);
    if (ListMouseDown && !(held & Qt::LeftButton)) mouseUp();
    if (!ListMouseDown) return;
    QTreeWidget& view = list_.view();
    const QModelIndex under = view.indexAt(position);
    HoverItem =
        under.isValid() ? QPersistentModelIndex(under.siblingAtColumn(0)) : QPersistentModelIndex();
    if (DragItem.isValid() && HoverItem.isValid()) {
        // Only the texts are traded and the rows stay put, so DragItem just moves to the hovered
        // row and keeps pointing at the dragged text.
        const int dragged = DragItem.row() + 1;
        const int hovered = HoverItem.row() + 1;
        const QString text = list_.text(dragged);
        if (text != list_.text(hovered)) {
            list_.setText(dragged, list_.text(hovered));
            list_.setText(hovered, text);
            list_.select(hovered);
            DragItem = HoverItem;
            const int screenRow = mouse_.screenPosition().y();
            if (screenRow < kScrollAbove && hovered - 1 > 0)
                list_.scrollTo(hovered - 1);
            else if (screenRow > kScrollBelow && hovered + 1 <= list_.count())
                list_.scrollTo(hovered + 1);
        }
    }
    HoverItem = QPersistentModelIndex();
}

}  // namespace varrowby
