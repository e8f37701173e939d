#include "filelist/file_list_view.h"

#include "filelist/list_header.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>

namespace varrowby {

FileListView::FileListView(QWidget* parent) : QTreeWidget(parent) {
    setHeader(new ListHeader(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);  // entries are reordered by hand, never dragged out
    setAcceptDrops(true);
    setMouseTracking(true);  // pointer moves arrive with no button held too
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    // The divider at the right of the heading widens the column as far as the
    // user likes; the list then scrolls sideways, pixel by pixel, to the rest.
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A long path gives up its middle, so that its file name shows; widening
    // the column shows the rest.
    setTextElideMode(Qt::ElideMiddle);
}

bool isLocalFileList(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return false;
    for (const QUrl& url : data->urls())
        if (!url.isLocalFile()) return false;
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
    for (const QUrl& url : event->mimeData()->urls()) paths << url.toLocalFile();
    emit filesDropped(paths);
}

void FileListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) emit deletePressed();
    QTreeWidget::keyPressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid() && selectedIndexes().isEmpty()) {
        const QPersistentModelIndex& before =
            selectedBeforePress_.isValid() ? selectedBeforePress_ : selectedBeforeEarlierPress_;
        if (before.isValid()) setCurrentIndex(before);
    }
    emit doubleClickedAnywhere();
    QTreeWidget::mouseDoubleClickEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndexList selected = selectedIndexes();
    selectedBeforeEarlierPress_ = selectedBeforePress_;
    selectedBeforePress_ = selected.isEmpty() ? QModelIndex() : selected.front();
    QTreeWidget::mousePressEvent(event);  // selects, and reports the item click
    emit mouseDown();
}

// The list's tip is shown beside the pointer. As one line of plain text it
// is wider than a screen and gets pushed to the screen's left edge; as rich
// text it wraps to a width that fits beside the pointer.
bool FileListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(
            help->globalPos(),
            QStringLiteral("<qt>") + toolTip().toHtmlEscaped() + QStringLiteral("</qt>"),
            viewport());
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    // With a button held the entries are reordered by hand, so the view's own
    // selection sweep stays out of it.
    if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
    emit pointerMoved(event->position().toPoint(), event->buttons());
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseUp();
}

}  // namespace varrowby
