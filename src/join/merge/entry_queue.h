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

// The files' next entries, the earliest (the winner) first. Every file is put
// in once (put()); then the winner's file gives its next entry in its place
// (replaceWinner()) or has none left (removeWinner()). They play a
// tournament of losers, which finds the next winner with one comparison per
// level (a heap takes two); with four files that is two, where keeping them
// in order took three and moved them.
class EntryQueue {
  public:
    explicit EntryQueue(size_t files) {
        leaves_.reserve(files);
        files_.reserve(files);
    }

    // A file's first entry; all are put in, in the order of their files,
    // before the winner is asked for.
    void put(std::int64_t seconds, std::int32_t nanoseconds, size_t file) {
        leaves_.push_back(keyOf(seconds, nanoseconds, leaves_.size()));
        files_.push_back(file);
        built_ = false;
    }
    bool empty() const {
        build();
        return leaves_.empty() || winner_.high == kEnded.high;
    }
    // The earliest entry and its file.
    Pending winner() const {
        build();
        return Pending{{std::int64_t(winner_.high ^ kSignBit),
                        std::int32_t(std::uint32_t(winner_.low >> 32) ^ 0x80000000u)},
                       files_[leafOf(winner_)]};
    }
    // The winner's file has its next entry at this time: the file of the
    // earliest entry now.
    size_t replaceWinner(std::int64_t seconds, std::int32_t nanoseconds) {
        replay(keyOf(seconds, nanoseconds, leafOf(winner_)));
        return files_[leafOf(winner_)];
    }
    // The winner's file has no entry left.
    void removeWinner() {
        replay(Key{kEnded.high, kEnded.low | leafOf(winner_)});
    }

  private:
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

    std::vector<Key> leaves_;    // the tournament's first entries
    std::vector<size_t> files_;  // the file of each leaf
    mutable std::vector<Key> losers_;
    mutable Key winner_{};
    mutable bool built_ = false;
};

}  // namespace varrowby
