#pragma once

#include <QtGlobal>
#include <vector>

namespace varrowby {

// A file's sorted entries, kept in memory while there is room.
class KeptSort {
  public:
    virtual ~KeptSort() = default;
    // The memory they take.
    virtual qsizetype memoryUsed() const = 0;
    // Out to disk, to be read from there; false when they could not be written.
    virtual bool writeOut() = 0;
};

// The memory all the files of a run share for sorting their entries, as
// sort's --buffer-size: however many files are out of order, their sorts
// together stay within it. A file sorted in memory keeps its entries there
// until a later file needs the room; then they go to disk as one sorted run.
class SortBudget {
  public:
    // `files`: how many files the run merges at once.
    SortBudget(qsizetype total, int files) : total_(total), files_(qMax(files, 1)) {}
    SortBudget(const SortBudget&) = delete;
    SortBudget& operator=(const SortBudget&) = delete;

    // Before a file's entries are gathered: the memory they may fill before
    // a run goes to disk. Files sorted earlier write theirs out first where
    // they hold a quarter of the budget or more.
    qsizetype beginSort();
    // A sorted file keeps its entries in memory, and lets them go.
    void keeps(KeptSort* runs) { keeping_.push_back(runs); }
    void letsGo(KeptSort* runs);
    // The read buffer of each of a file's `runs` runs on disk.
    qsizetype runBufferSize(std::size_t runs) const;

  private:
    qsizetype total_;
    int files_;
    std::vector<KeptSort*> keeping_;
};

}  // namespace varrowby
