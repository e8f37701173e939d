#pragma once

#include "join/follow/followed_file.h"

#include <queue>

namespace varrowby {

// The order in which followed entries are written. By time, an entry is held
// until every other followed file has given something as late, or until
// `wait` has passed since its last line was read (a file may stay silent);
// equal instants go in list order, then in file order. Otherwise entries go
// as they come.
class FollowOrder {
  public:
    FollowOrder(bool byTime, std::chrono::milliseconds wait) : byTime_(byTime), wait_(wait) {}

    void add(FollowedEntry entry) { held_.push(std::move(entry)); }
    // The entries that may be written now, in order; `latest` holds each
    // file's latest instant (by its place in the list, from 1).
    std::vector<FollowedEntry> due(const std::vector<LogInstant>& latest,
                                   FollowClock::time_point now);
    // The held entries that come before `entry`, in order: written ahead of
    // an entry that cannot wait (a piece of a very long line).
    std::vector<FollowedEntry> before(const FollowedEntry& entry);
    // Every entry held, in order: following ends.
    std::vector<FollowedEntry> all();
    bool empty() const { return held_.empty(); }

  private:
    struct Later {
        bool operator()(const FollowedEntry& a, const FollowedEntry& b) const {
            if (a.time != b.time) return b.time < a.time;
            return a.file != b.file ? a.file > b.file : a.order > b.order;
        }
    };
    bool byTime_;
    std::chrono::milliseconds wait_;
    std::priority_queue<FollowedEntry, std::vector<FollowedEntry>, Later> held_;
    std::vector<FollowedEntry> arrived_;
};

}  // namespace varrowby
