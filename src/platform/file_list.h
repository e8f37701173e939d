#pragma once

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace varrowby {

// The ordered list of input files shown in the window's list control.
// Entries are full paths, 1-based, never sorted, duplicates allowed.
class FileList {
  public:
    explicit FileList(QTreeWidget& view) : view_(view) {}

    int count() const;
    // The text of the entry at a 1-based position (empty when there is none).
    QString text(int position) const;
    void setText(int position, const QString& text);
    // Appends an entry at the bottom, as given.
    void AddFileToList(const QString& path);
    // Appends several entries at once, in order (one update of the view).
    void AddFilesToList(const QStringList& paths);
    // Inserts an entry so that it stands at a 1-based position.
    void insert(int position, const QString& path);
    void remove(int position);
    void clear();
    // Exact, case-sensitive comparison with every entry.
    bool IsFileInList(const QString& path) const;

    // The selected entry's position, 0 when none is selected.
    int selectedPosition() const;
    void select(int position);
    void scrollTo(int position);
    void focus();

    QTreeWidget& view() const { return view_; }

  private:
    QTreeWidget& view_;
};

}  // namespace varrowby
