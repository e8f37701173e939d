#pragma once

#include "join/stamps/log_instant.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace varrowby {

// The next entry to write: the earliest time, then the file higher in the list.
struct Pending {
    LogInstant time;
    size_t file;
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

// The files' next entries, the earliest (the winner) first. Every file is put
// in once (put()); then the winner's file gives its next entry in its place
// (replaceWinner()) or has none left (removeWinner()). A few are kept in
// order by moving one entry into place; many in a tournament of losers, which
// finds the next winner with one comparison per level (a heap takes two).
class EntryQueue {
  public:
    explicit EntryQueue(size_t files) : sorted_(files <= 16) { entries_.reserve(files); }

    // A file's first entry; all are put in before the winner is asked for.
    void put(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        if (!sorted_) {
            entries_.push_back(Pending{{seconds, nanoseconds}, file});
            built_ = false;
            return;
        }
        // Moved into place from the back, where the earliest stands.
        entries_.push_back(Pending{});
        moveIntoPlace(entries_.size() - 1, seconds, nanoseconds, file);
    }
    bool empty() const {
        if (sorted_) return entries_.empty();
        build();
        return entries_.empty() || ended(winner_);
    }
    // The earliest entry and its file.
    const Pending& winner() const {
        if (sorted_) return entries_.back();
        build();
        return entries_[winner_];
    }
    // The winner's file has its next entry at this time: the file of the
    // earliest entry now.
    size_t replaceWinner(std::int64_t seconds, std::int32_t nanoseconds) {
        if (sorted_) {
            moveIntoPlace(entries_.size() - 1, seconds, nanoseconds, entries_.back().file);
            return entries_.back().file;
        }
        entries_[winner_].time = {seconds, nanoseconds};
        replay();
        return entries_[winner_].file;
    }
    // The winner's file has no entry left.
    void removeWinner() {
        if (sorted_) {
            entries_.pop_back();
            return;
        }
        entries_[winner_].time = {kNone, kNoneNanoseconds};
        replay();
    }

  private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int32_t kNoneNanoseconds = std::numeric_limits<std::int32_t>::max();

    // In the sorted queue, from the free slot `at` on: the entries earlier
    // than this one move a slot toward the back, where the earliest stands.
    void moveIntoPlace(size_t at, std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        for (; at > 0 && comesAfter(seconds, nanoseconds, file, entries_[at - 1]); --at)
            entries_[at] = entries_[at - 1];
        entries_[at] = Pending{{seconds, nanoseconds}, file};
    }

    // The tournament: entries_ by leaf, losers_[p] the leaf that lost at
    // node p (leaves stand at size..2*size-1, node p's parent at p/2).
    bool ended(size_t leaf) const { return entries_[leaf].time.nanoseconds == kNoneNanoseconds; }
    bool earlier(size_t a, size_t b) const {
        const Pending& x = entries_[a];
        const Pending& y = entries_[b];
        return comesAfter(y.time.seconds, y.time.nanoseconds, y.file, x);
    }
    // Played once all files are in: the first winner, and who lost where.
    void build() const {
        if (built_) return;
        built_ = true;
        const size_t size = entries_.size();
        winner_ = 0;
        if (size < 2) return;
        losers_.assign(size, 0);
        std::vector<size_t> winners(2 * size);
        for (size_t leaf = 0; leaf < size; ++leaf) winners[size + leaf] = leaf;
        for (size_t p = size - 1; p >= 1; --p) {
            const size_t left = winners[2 * p], right = winners[2 * p + 1];
            const bool leftWins = earlier(left, right);
            winners[p] = leftWins ? left : right;
            losers_[p] = leftWins ? right : left;
        }
        winner_ = winners[1];
    }
    // The winner's entry changed: it plays its way up again.
    void replay() {
        size_t playing = winner_;
        for (size_t p = (entries_.size() + winner_) / 2; p >= 1; p /= 2)
            if (earlier(losers_[p], playing)) std::swap(losers_[p], playing);
        winner_ = playing;
    }

    bool sorted_;
    std::vector<Pending> entries_;  // sorted: the earliest last; else by leaf
    mutable std::vector<size_t> losers_;
    mutable size_t winner_ = 0;
    mutable bool built_ = false;
};

}  // namespace varrowby
