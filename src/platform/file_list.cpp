/*
 * Keeps the window's input-file list as the top-level rows of a QTreeWidget, turning the program's
 * 1-based positions into the widget's 0-based indexes by subtracting one. Every row is built by
 * makeEntry, so each entry is selectable and enabled but not editable. Reading, renaming,
 * selecting or scrolling at a position with no row answers empty or does nothing. The view owns
 * the items it holds.
 */
#include "platform/file_list.h"

#include <QTreeWidget>

namespace varrowby {

namespace {

// The flags leave out Qt::ItemIsEditable, so the user cannot rename an entry in place. The view
// takes ownership of the item once it is added.
QTreeWidgetItem* makeEntry(const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList{path});
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

int FileList::count() const {
    return view_.topLevelItemCount();
}

QString FileList::text(int position) const {
    // Position 1 is index 0. topLevelItem gives null for 0, a negative position or one past the
    // end, so those read as empty.
    const QTreeWidgetItem* item = view_.topLevelItem(position - 1);
    return item ? item->text(0) : QString();
}

void FileList::setText(int position, const QString& text) {
    if (QTreeWidgetItem* item = view_.topLevelItem(position - 1)) item->setText(0, text);
}

void FileList::AddFileToList(const QString& path) {
    view_.addTopLevelItem(makeEntry(path));
}

void FileList::AddFilesToList(const QStringList& paths) {
    QList<QTreeWidgetItem*> entries;
    entries.reserve(paths.size());
    for (const QString& path : paths) entries << makeEntry(path);
    view_.addTopLevelItems(entries);
}

void FileList::insert(int position, const QString& path) {
    view_.insertTopLevelItem(position - 1, makeEntry(path));
}

void FileList::remove(int position) {
    // takeTopLevelItem detaches the row and hands its ownership back, so it is deleted here. Out
    // of range it gives null, and the delete does nothing.
    delete view_.takeTopLevelItem(position - 1);
}

void FileList::clear() {
    view_.clear();
}

bool FileList::IsFileInList(const QString& path) const {
    // A linear scan of the first column's text, so its cost grows with the list.
    for (int i = 0; i < view_.topLevelItemCount(); ++i)
        if (view_.topLevelItem(i)->text(0) == path) return true;
    return false;
}

int FileList::selectedPosition() const {
    const QList<QTreeWidgetItem*> selected = view_.selectedItems();
    // Only the first selected row counts. With the row at index 2 selected, the answer is 3.
    return selected.isEmpty() ? 0 : view_.indexOfTopLevelItem(selected.front()) + 1;
}

void FileList::select(int position) {
    if (QTreeWidgetItem* item = view_.topLevelItem(position - 1)) {
        // The current item and the selection are set separately, so the row carries the focus
        // cursor and also reads back through selectedPosition.
        view_.setCurrentItem(item);
        item->setSelected(true);
    }
}

void FileList::scrollTo(int position) {
    if (QTreeWidgetItem* item = view_.topLevelItem(position - 1)) view_.scrollToItem(item);
}

void FileList::focus() {
    view_.setFocus();
}

}  // namespace varrowby
