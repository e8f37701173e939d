/*
 * Reads and appends the list control's entries by 1-based position, so position n is top-level
 * item n - 1.
 */
#include "filelist/file_list.h"

#include <QTreeWidget>

namespace varrowby {

int FileList::count() const { return view_.topLevelItemCount(); }

QString FileList::text(int position) const {
    const QTreeWidgetItem* item = view_.topLevelItem(position - 1);
    // A position outside 1 to count() gives an empty string.
    return item ? item->text(0) : QString();
}

void FileList::AddFileToList(const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList{path});
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    view_.addTopLevelItem(item);
}

}  // namespace varrowby
