#include "join/follow/follow_order.h"

namespace varrowby {

std::vector<FollowedEntry> FollowOrder::due(const std::vector<LogInstant>& latest,
                                            FollowClock::time_point now) {
    std::vector<FollowedEntry> out;
    while (!held_.empty()) {
        const FollowedEntry& next = held_.top();
        bool othersAsLate = true;
        if (byTime_)
            for (std::size_t file = 1; file < latest.size(); ++file)
                if (int(file) != next.file && latest[file] < next.time) othersAsLate = false;
        if (!othersAsLate && now - next.ready < wait_) break;
        out.push_back(next);
        held_.pop();
    }
    return out;
}

}  // namespace varrowby
