#include "filelist/file_list_view.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>

namespace varrowby {

FileListView::FileListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);  // entries are reordered by hand, never dragged out
    setAcceptDrops(true);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
}

bool isLocalFileList(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    for (const QUrl& url : data->urls())
        if (!url.isLocalFile())
            return false;
    return true;
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    if (isLocalFileList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    if (isLocalFileList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dropEvent(QDropEvent* event) {
    if (!isLocalFileList(event->mimeData())) {
        event->ignore();
        return;
    }
    // A copy, so the source never removes what was dropped.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << url.toLocalFile();
    emit filesDropped(paths);
}

void FileListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete)
        emit deletePressed();
    QTreeWidget::keyPressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClickedAnywhere();
    QTreeWidget::mouseDoubleClickEvent(event);
}

}  // namespace varrowby
