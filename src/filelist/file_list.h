#pragma once

#include <QString>

class QTreeWidget;

namespace varrowby {

// The ordered list of input files shown in the window's list control.
// Entries are full paths, 1-based, never sorted, duplicates allowed.
class FileList {
public:
    explicit FileList(QTreeWidget& view) : view_(view) {}

    int count() const;
    // The text of the entry at a 1-based position.
    QString text(int position) const;
    // Appends an entry at the bottom, as given.
    void AddFileToList(const QString& path);

    QTreeWidget& view() const { return view_; }

private:
    QTreeWidget& view_;
};

}  // namespace varrowby
