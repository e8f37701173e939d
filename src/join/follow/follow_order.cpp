/*
 * Held entries wait in a priority queue whose top is the earliest by instant, then by place in the
 * list, then by order within the file, and each call pops from that top, so what it returns comes
 * in that order. Writing by time, the top goes only once no other file lags behind it or once
 * `wait` has passed since it was read.
 */
#include "join/follow/follow_order.h"

namespace varrowby {

std::vector<FollowedEntry> FollowOrder::due(const std::vector<LogInstant>& latest,
                                            FollowClock::time_point now) {
    std::vector<FollowedEntry> out;
    while (!held_.empty()) {
        const FollowedEntry& next = held_.top();
        bool othersAsLate = true;
        // Not by time, `othersAsLate` stays true and every held entry is due at once; slot 0 of
        // `latest` is passed over because places count from 1.
        if (byTime_)
            for (std::size_t file = 1; file < latest.size(); ++file)
                if (int(file) != next.file && latest[file] < next.time) othersAsLate = false;
        if (!othersAsLate && now - next.ready < wait_) break;
        out.push_back(next);
        held_.pop();
    }
    return out;
}

std::vector<FollowedEntry> FollowOrder::before(const FollowedEntry& entry) {
    std::vector<FollowedEntry> out;
    while (!held_.empty() && Later()(entry, held_.top())) {
        out.push_back(held_.top());
        held_.pop();
    }
    return out;
}

std::vector<FollowedEntry> FollowOrder::all() {
    std::vector<FollowedEntry> out;
    for (; !held_.empty(); held_.pop()) out.push_back(held_.top());
    return out;
}

}  // namespace varrowby
