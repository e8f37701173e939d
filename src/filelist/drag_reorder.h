#pragma once

#include "platform/file_list.h"
#include "platform/mouse_position.h"
#include "platform/pointer_setting.h"

#include <QCursor>
#include <QPersistentModelIndex>

namespace varrowby {

// Reordering the list with the mouse: after an item click, holding a button and
// moving over other entries trades the dragged text with each entry reached;
// the dragged entry stays selected and its neighbour is scrolled into view when
// the pointer is high or low on the screen.
class DragReorder {
  public:
    // Screen rows above and below which a trade scrolls the neighbour into view.
    static constexpr int kScrollAbove = 305;
    static constexpr int kScrollBelow = 364;

    DragReorder(FileList list, PointerSetting& windowPointer, MousePosition& mouse,
                QCursor dragPointer)
        : list_(list),
          windowPointer_(windowPointer),
          mouse_(mouse),
          dragPointer_(std::move(dragPointer)) {}

    void itemClick();
    void mouseDown() { ListMouseDown = true; }
    void mouseUp();
    // `held` are the buttons the move event reports: a release that never
    // arrived (a box that opened mid-drag took it) ends the drag here.
    void pointerMove(QPoint position, Qt::MouseButtons held);

    bool ListMouseDown = false;
    QPersistentModelIndex DragItem;   // invalid once its entry left the list
    QPersistentModelIndex HoverItem;  // only during one pointer-move step

  private:
    FileList list_;
    PointerSetting& windowPointer_;
    MousePosition& mouse_;
    QCursor dragPointer_;
};

// The pointer shown while dragging: the picture in the given file, or Qt's own.
QCursor dragPointerFrom(const QString& pictureFile);

}  // namespace varrowby
