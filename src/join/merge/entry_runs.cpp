#include "join/merge/entry_runs.h"

#include "platform/output/scratch_output.h"

#include <algorithm>

namespace varrowby {

namespace {
// Runs merged at once; beyond that they are first merged into one.
constexpr std::size_t kRunsAtOnce = 64;
}  // namespace

// By instant, equal instants in file order: their bytes lie in that order.
// An in-place sort, where a stable one would take half as much memory again.
template <class Entries>
void sortInFileOrder(Entries& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.time != b.time ? a.time < b.time : a.offset < b.offset;
    });
}

qsizetype EntryRuns::used() const {
    // The entries' list as it grows: by doubling.
    return qsizetype(bytes_.size() + entries_.capacity() * sizeof(Entry));
}

bool EntryRuns::fail(int number) {
    if (!failed_) error_ = IoError::fromNumber(number, temporaryName());
    failed_ = true;
    return false;
}

void EntryRuns::begin(const LogInstant& time) {
    // Room for the whole file where that is known and fits (a little more for
    // labels and line ends), so that it is not copied as it grows.
    if (bytes_.capacity() == 0 && sizeHint_ >= 0)
        bytes_.reserve(std::size_t(std::min<qint64>(sizeHint_ + sizeHint_ / 8 + 4096, memory_)));
    Entry entry;
    entry.time = time;
    entry.offset = qsizetype(bytes_.size());
    entries_.push_back(entry);
    inEntry_ = true;
}

bool EntryRuns::append(const char* data, qsizetype size) {
    if (failed_) return false;
    if (bigRun_) return bigRun_->append(data, size) || fail(bigRun_->error().number);
    // Otherwise grown by doubling, never past the memory.
    if (bytes_.size() + std::size_t(size) > bytes_.capacity())
        bytes_.reserve(std::max(bytes_.size() + std::size_t(size),
                                std::min(std::max<std::size_t>(2 * bytes_.capacity(), 64 << 10),
                                         std::size_t(memory_))));
    bytes_.insert(bytes_.end(), data, data + size);
    entries_.back().size += size;
    if (used() < memory_) return true;
    // Memory is full: the entries before this one go out as a run; this one
    // too when it is that large by itself.
    const Entry current = entries_.back();
    entries_.pop_back();
    if (!entries_.empty() && !writeRun(false)) return false;
    std::copy(bytes_.begin() + current.offset, bytes_.begin() + current.offset + current.size,
              bytes_.begin());
    bytes_.resize(std::size_t(current.size));
    entries_.push_back({current.time, 0, current.size});
    return current.size * 4 < memory_ || writeBigEntry();
}

void EntryRuns::end() {
    inEntry_ = false;
    if (!bigRun_) return;
    bigRun_->endRecord();
    if (!bigRun_->commit()) fail(bigRun_->error().number);
    bigRun_.reset();
    runs_.push_back(std::move(*bigPart_));
    bigPart_.reset();
    if (runs_.size() >= kRunsAtOnce) mergeRuns();
}

// The entry begun so far starts a run of its own, which takes the rest of it
// as it comes.
bool EntryRuns::writeBigEntry() {
    const Entry entry = entries_.back();
    entries_.clear();
    bigPart_ = std::make_unique<RecordFile>();
    if (bigPart_->handle() < 0) return fail(bigPart_->error());
    bigRun_ = std::make_unique<JoinedOutput>(std::make_unique<ScratchOutput>(bigPart_->handle()),
                                             temporaryName());
    bigRun_->writeRecords();
    bigRun_->beginRecord(entry.time);
    const bool written = bigRun_->append(bytes_.data() + entry.offset, entry.size);
    bytes_.clear();
    return written || fail(bigRun_->error().number);
}

// The entries in memory, sorted, out to a new run; their bytes stay unless
// `clearBytes`.
bool EntryRuns::writeRun(bool clearBytes) {
    sortInFileOrder(entries_);
    RecordFile part;
    if (part.handle() < 0) return fail(part.error());
    JoinedOutput run(std::make_unique<ScratchOutput>(part.handle()), temporaryName());
    run.writeRecords();
    for (const Entry& entry : entries_) {
        run.beginRecord(entry.time);
        run.append(bytes_.data() + entry.offset, entry.size);
        run.endRecord();
    }
    if (!run.commit()) return fail(run.error().number);
    runs_.push_back(std::move(part));
    entries_.clear();
    if (clearBytes) {  // given back: the memory goes to the other files' sorts
        std::vector<char>().swap(bytes_);
        std::vector<Entry>().swap(entries_);
    }
    if (runs_.size() >= kRunsAtOnce) return mergeRuns();
    return true;
}

// Readers of the runs from their starts, and their first records' instants
// in `queue`.
bool EntryRuns::startRuns(std::vector<RecordReader>& readers, std::vector<LogInstant>& heads,
                          EntryQueue& queue) {
    readers.reserve(runs_.size());
    const qsizetype bufferSize = budget_.runBufferSize(runs_.size());
    for (const RecordFile& run : runs_) readers.emplace_back(run, bufferSize);
    heads.resize(readers.size());
    for (std::size_t k = 0; k < readers.size(); ++k) {
        if (readers[k].next(heads[k]))
            queue.put(heads[k].seconds, heads[k].nanoseconds, k);
        else if (readers[k].error())
            return fail(readers[k].error());
    }
    return true;
}

// Too many runs to read at once: merged into one, which keeps their order.
bool EntryRuns::mergeRuns() {
    RecordFile part;
    if (part.handle() < 0) return fail(part.error());
    JoinedOutput merged(std::make_unique<ScratchOutput>(part.handle()), temporaryName());
    merged.writeRecords();
    std::vector<RecordReader> readers;
    std::vector<LogInstant> heads;
    EntryQueue queue(runs_.size());
    if (!startRuns(readers, heads, queue)) return false;
    while (!queue.empty()) {
        const std::size_t k = queue.winner().file;
        merged.beginRecord(heads[k]);
        if (!readers[k].copyTo(&merged)) return fail(readers[k].error() ? readers[k].error() : EIO);
        merged.endRecord();
        if (!nextOfRun(readers[k], heads[k], queue)) return false;
    }
    if (!merged.commit()) return fail(merged.error().number);
    runs_.clear();
    runs_.push_back(std::move(part));
    return true;
}

bool EntryRuns::finish() {
    if (failed_) return false;
    sortInFileOrder(entries_);
    if (runs_.empty()) {  // read from memory, while no later sort needs the room
        budget_.keeps(this);
        return true;
    }
    if (!entries_.empty() && !writeRun(true)) return false;
    queue_.emplace(runs_.size());
    return startRuns(readers_, heads_, *queue_);
}

bool EntryRuns::writeOut() {
    if (queue_ || next_ > 0 || failed_ || entries_.empty()) return false;
    if (!writeRun(true)) return false;
    queue_.emplace(runs_.size());
    return startRuns(readers_, heads_, *queue_);
}

LogInstant EntryRuns::time() const {
    return queue_ ? queue_->winner().time : entries_[next_].time;
}

bool EntryRuns::write(JoinedOutput* output) {
    if (!queue_) {
        const Entry& entry = entries_[next_++];
        if (output) output->append(bytes_.data() + entry.offset, entry.size);
        return true;
    }
    const std::size_t k = queue_->winner().file;
    if (!readers_[k].copyTo(output)) return fail(readers_[k].error() ? readers_[k].error() : EIO);
    return nextOfRun(readers_[k], heads_[k], *queue_);
}

// The winning run's next record takes its place in the queue; a run that
// ended leaves it.
bool EntryRuns::nextOfRun(RecordReader& reader, LogInstant& head, EntryQueue& queue) {
    if (reader.next(head)) {
        queue.replaceWinner(head.seconds, head.nanoseconds);
        return true;
    }
    if (reader.error()) return fail(reader.error());
    queue.removeWinner();
    return true;
}

}  // namespace varrowby
