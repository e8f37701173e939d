#pragma once

#include "join/stamps/log_instant.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace varrowby {

// The next entry to write: the earliest time, then the file higher in the list.
struct Pending {
    LogInstant time;
    size_t file;
    bool operator>(const Pending& other) const {
        return time != other.time ? time > other.time : file > other.file;
    }
};

// Whether an entry of `file` at `time` comes after `other`. Its parts are
// taken one by one: an instant just written is not read back whole, which
// would wait for the writes to land (a store-forwarding stall per entry).
inline bool comesAfter(std::int64_t seconds, std::int32_t nanoseconds, size_t file,
                       const Pending& other) {
    if (seconds != other.time.seconds) return seconds > other.time.seconds;
    if (nanoseconds != other.time.nanoseconds) return nanoseconds > other.time.nanoseconds;
    return file > other.file;
}

// The files' next entries, the earliest first out. A few are kept in order by
// moving one entry into place, which beats a heap at that size; many in a heap.
class EntryQueue {
  public:
    explicit EntryQueue(size_t files) : sorted_(files <= 16) { entries_.reserve(files); }
    bool empty() const { return entries_.empty(); }
    const Pending& top() const { return sorted_ ? entries_.back() : entries_.front(); }
    void push(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        Pending pending;
        pending.time.seconds = seconds;
        pending.time.nanoseconds = nanoseconds;
        pending.file = file;
        if (!sorted_) {
            entries_.push_back(pending);
            std::push_heap(entries_.begin(), entries_.end(), std::greater<>());
            return;
        }
        // Moved into place from the back, where the earliest stands.
        entries_.push_back(pending);
        moveIntoPlace(entries_.size() - 1, seconds, nanoseconds, file);
    }
    // Puts in an entry that comes after top() and takes top() out, in one
    // step: the file of the entry taken out.
    size_t exchangeTop(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        if (!sorted_) {
            const size_t earliest = entries_.front().file;
            siftDownFromTop(seconds, nanoseconds, file);
            return earliest;
        }
        // Moved into place from the slot the earliest leaves.
        const size_t earliest = entries_.back().file;
        moveIntoPlace(entries_.size() - 1, seconds, nanoseconds, file);
        return earliest;
    }
    // The file of the earliest entry, taken out.
    size_t pop() {
        if (!sorted_) std::pop_heap(entries_.begin(), entries_.end(), std::greater<>());
        const size_t file = entries_.back().file;
        entries_.pop_back();
        return file;
    }

  private:
    // In the sorted queue, from the free slot `at` on: the entries earlier
    // than this one move a slot toward the back, where the earliest stands.
    void moveIntoPlace(size_t at, std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        for (; at > 0 && comesAfter(seconds, nanoseconds, file, entries_[at - 1]); --at)
            entries_[at] = entries_[at - 1];
        place(at, seconds, nanoseconds, file);
    }
    void place(size_t at, std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        entries_[at].time.seconds = seconds;
        entries_[at].time.nanoseconds = nanoseconds;
        entries_[at].file = file;
    }
    // The heap's top replaced: the entry goes down to where it belongs.
    void siftDownFromTop(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        const size_t size = entries_.size();
        size_t at = 0;
        for (;;) {
            size_t child = 2 * at + 1;
            if (child >= size) break;
            if (child + 1 < size && entries_[child] > entries_[child + 1]) ++child;
            if (!comesAfter(seconds, nanoseconds, file, entries_[child])) break;
            entries_[at] = entries_[child];
            at = child;
        }
        place(at, seconds, nanoseconds, file);
    }

    bool sorted_;
    std::vector<Pending> entries_;  // sorted: the earliest last
};

}  // namespace varrowby
