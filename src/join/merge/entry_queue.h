#pragma once

#include "join/stamps/log_instant.h"

#include <cstddef>
#include <cstdint>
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
    explicit EntryQueue(size_t files) : sorted_(files <= 16) {
        if (sorted_)
            entries_.reserve(files);
        else
            leaves_.reserve(files);
    }

    // A file's first entry; all are put in, in the order of their files,
    // before the winner is asked for.
    void put(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        if (!sorted_) {
            leaves_.push_back(keyOf(seconds, nanoseconds, leaves_.size()));
            files_.push_back(file);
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
        return leaves_.empty() || winner_.high == kEnded.high;
    }
    // The earliest entry and its file.
    Pending winner() const {
        if (sorted_) return entries_.back();
        build();
        return Pending{{std::int64_t(winner_.high ^ kSignBit),
                        std::int32_t(std::uint32_t(winner_.low >> 32) ^ 0x80000000u)},
                       files_[leafOf(winner_)]};
    }
    // The winner's file has its next entry at this time: the file of the
    // earliest entry now.
    size_t replaceWinner(std::int64_t seconds, std::int32_t nanoseconds) {
        if (sorted_) {
            moveIntoPlace(entries_.size() - 1, seconds, nanoseconds, entries_.back().file);
            return entries_.back().file;
        }
        replay(keyOf(seconds, nanoseconds, leafOf(winner_)));
        return files_[leafOf(winner_)];
    }
    // The winner's file has no entry left.
    void removeWinner() {
        if (sorted_) {
            entries_.pop_back();
            return;
        }
        replay(Key{kEnded.high, kEnded.low | leafOf(winner_)});
    }

  private:
    // In the sorted queue, from the free slot `at` on: the entries earlier
    // than this one move a slot toward the back, where the earliest stands.
    void moveIntoPlace(size_t at, std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        for (; at > 0 && comesAfter(seconds, nanoseconds, file, entries_[at - 1]); --at)
            entries_[at] = entries_[at - 1];
        entries_[at] = Pending{{seconds, nanoseconds}, file};
    }

    // An entry of the tournament as one number of 128 bits that orders as
    // its time, then its leaf: the nodes hold their entries themselves, so
    // the way up is read from one array at addresses known in advance.
    struct Key {
        std::uint64_t high;  // the seconds, their sign bit turned
        std::uint64_t low;   // the nanoseconds (sign bit turned), then the leaf
        bool operator<(const Key& other) const {
            return high != other.high ? high < other.high : low < other.low;
        }
    };
    static constexpr std::uint64_t kSignBit = std::uint64_t(1) << 63;
    static constexpr Key kEnded{~std::uint64_t(0), ~std::uint64_t(0) << 32};
    static Key keyOf(std::int64_t seconds, std::int32_t nanoseconds, size_t leaf) {
        return Key{std::uint64_t(seconds) ^ kSignBit,
                   std::uint64_t(std::uint32_t(nanoseconds) ^ 0x80000000u) << 32 |
                       std::uint32_t(leaf)};
    }
    static size_t leafOf(const Key& key) { return size_t(std::uint32_t(key.low)); }

    // Played once all files are in: the first winner, and who lost where
    // (losers_[p] at node p; leaves stand at size..2*size-1, node p's parent
    // at p/2).
    void build() const {
        if (built_) return;
        built_ = true;
        const size_t size = leaves_.size();
        if (size == 0) return;
        losers_.assign(size, Key{});
        std::vector<Key> winners(2 * size);
        for (size_t leaf = 0; leaf < size; ++leaf) winners[size + leaf] = leaves_[leaf];
        for (size_t p = size - 1; p >= 1; --p) {
            const Key& left = winners[2 * p];
            const Key& right = winners[2 * p + 1];
            const bool leftWins = left < right;
            winners[p] = leftWins ? left : right;
            losers_[p] = leftWins ? right : left;
        }
        winner_ = size == 1 ? leaves_[0] : winners[1];
    }
    // The winner's file has a new entry: it plays its way up again from its leaf.
    void replay(Key playing) {
        const size_t size = leaves_.size();
        for (size_t p = (size + leafOf(playing)) / 2; p >= 1; p /= 2)
            if (losers_[p] < playing) std::swap(losers_[p], playing);
        winner_ = playing;
    }

    bool sorted_;
    std::vector<Pending> entries_;  // sorted: the earliest last
    std::vector<Key> leaves_;       // the tournament's first entries
    std::vector<size_t> files_;     // the file of each leaf
    mutable std::vector<Key> losers_;
    mutable Key winner_{};
    mutable bool built_ = false;
};

}  // namespace varrowby
