#pragma once

#include <QTreeWidget>

namespace varrowby {

// The list control: a one-column report view that takes dropped files and
// reports the keys and clicks the list commands answer.
class FileListView : public QTreeWidget {
    Q_OBJECT
  public:
    explicit FileListView(QWidget* parent);

  signals:
    void filesDropped(const QStringList& paths);
    void deletePressed();
    void doubleClickedAnywhere();
    // Mouse notifications for reordering entries by hand.
    void mouseDown();
    void pointerMoved(QPoint position, Qt::MouseButtons held);
    void mouseUp();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    // The entry selected before each of the last two presses. The first click
    // of a double-click on the blank area clears the selection; the entry
    // selected before it is the one the double-click removes.
    QPersistentModelIndex selectedBeforePress_;
    QPersistentModelIndex selectedBeforeEarlierPress_;
};

// True when drag data holds local files and nothing else.
bool isLocalFileList(const QMimeData* data);

}  // namespace varrowby
