#pragma once

#include "join/merge/entry_queue.h"
#include "join/output/record_file.h"
#include "join/merge/sort_budget.h"

#include <memory>
#include <optional>
#include <vector>

namespace varrowby {

// One file's entries put in time order, in bounded memory, as sort does: the
// entries are taken in file order and gathered in memory; each time the
// memory is full they are sorted and written out as a run to a temporary file
// without a name, and the runs are merged as they are read. The order is
// stable: entries of one instant stay in file order. A file whose entries all
// fit in memory is never written out.
class EntryRuns final : public KeptSort {
  public:
    // Within the run's budget, shared with its other files' sorts.
    // `sizeHint`: about how many bytes the entries take (-1: not known).
    EntryRuns(SortBudget& budget, qint64 sizeHint)
        : memory_(budget.beginSort()), sizeHint_(sizeHint), budget_(budget) {}
    ~EntryRuns() override { budget_.letsGo(this); }
    EntryRuns(const EntryRuns&) = delete;
    EntryRuns& operator=(const EntryRuns&) = delete;

    // Taking the entries, in file order: each begins, has its bytes appended
    // (as they are to be written, line ends included) and ends.
    void begin(const LogInstant& time);
    bool append(const char* data, qsizetype size);
    bool append(const QByteArray& bytes) { return append(bytes.constData(), bytes.size()); }
    void end();
    // No more entries: reading begins. False when a run could not be written.
    bool finish();

    // Reading, earliest first: whether an entry is left, its instant, and its
    // bytes into `output` (passed over when none) before moving to the next.
    bool atEnd() const { return queue_ ? queue_->empty() : next_ >= entries_.size(); }
    LogInstant time() const;
    bool write(JoinedOutput* output);

    // The memory the entries take while they are kept there.
    qsizetype memoryUsed() const override { return used(); }
    // Sorted and kept in memory, not yet read: the entries go to disk as one
    // run, to be read from there. False when they could not be written.
    bool writeOut() override;

    // Why a run could not be written or read back.
    const IoError& error() const { return error_; }

  private:
    struct Entry {
        LogInstant time;
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    qsizetype used() const;
    bool writeRun(bool clearBytes);
    bool writeBigEntry();
    bool mergeRuns();
    bool startRuns(std::vector<RecordReader>& readers, std::vector<LogInstant>& heads,
                   EntryQueue& queue);
    bool nextOfRun(RecordReader& reader, LogInstant& head, EntryQueue& queue);
    bool fail(int number);

    qsizetype memory_;
    qint64 sizeHint_;
    SortBudget& budget_;
    std::vector<char> bytes_;
    std::vector<Entry> entries_;
    bool inEntry_ = false;
    // An entry larger than a quarter of the memory goes to a run of its own
    // as it comes.
    std::unique_ptr<RecordFile> bigPart_;
    std::unique_ptr<JoinedOutput> bigRun_;
    std::vector<RecordFile> runs_;
    // Reading: from memory, or the runs' heads in a queue.
    std::size_t next_ = 0;
    std::vector<RecordReader> readers_;
    std::vector<LogInstant> heads_;
    std::optional<EntryQueue> queue_;
    IoError error_;
    bool failed_ = false;
};

}  // namespace varrowby
