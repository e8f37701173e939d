/*
 * Keeps one process-wide registry of Qt time zones, looked up by name under a mutex, and hands out
 * 1-based indices, with 0 for a name Qt does not know. Offset queries copy the zone out under the
 * lock and ask Qt outside it. namedZoneOffsets turns a local wall-clock second into the offsets
 * that could produce it, so a caller can tell a gap or an overlap around a change of offset.
 */
#include "join/stamps/named_zones.h"

#include <QByteArray>
#include <QTimeZone>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace varrowby::stamps {

namespace {

struct Zones {
    std::mutex mutex;
    std::unordered_map<std::string, int> indexByName;
    std::deque<QTimeZone> zones;  // index - 1; a deque keeps them where they are
};

Zones& zones() {
    static Zones all;
    return all;
}

std::int64_t offsetAt(const QTimeZone& zone, std::int64_t utc) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC));
}

}  // namespace

// An unknown name is stored with 0 too, so Qt is asked about it only once. A known name gets the
// deque's size after the push, 1 for the first.
int namedZoneIndex(std::string_view name) {
    Zones& all = zones();
    const std::lock_guard<std::mutex> lock(all.mutex);
    const std::string key(name);
    const auto found = all.indexByName.find(key);
    if (found != all.indexByName.end()) return found->second;
    const QByteArray id(name.data(), qsizetype(name.size()));
    int index = 0;
    if (QTimeZone::isTimeZoneIdAvailable(id)) {
        all.zones.emplace_back(id);
        index = int(all.zones.size());
    }
    all.indexByName.emplace(key, index);
    return index;
}

std::int64_t namedZoneOffsetAt(int index, std::int64_t utc) {
    QTimeZone zone;
    {
        Zones& all = zones();
        const std::lock_guard<std::mutex> lock(all.mutex);
        // Only an index that namedZoneIndex returned above 0 is valid; at() throws
        // std::out_of_range otherwise, for 0 as well.
        zone = all.zones.at(std::size_t(index - 1));
    }
    return offsetAt(zone, utc);
}

bool namedZoneOffsets(int index, std::int64_t localSeconds, std::int64_t& early, std::int64_t& late) {
    QTimeZone zone;
    {
        Zones& all = zones();
        const std::lock_guard<std::mutex> lock(all.mutex);
        zone = all.zones.at(std::size_t(index - 1));
    }
    // The offsets in force a day before and after: the local time is one of
    // them applied backwards.
    const std::int64_t before = offsetAt(zone, localSeconds - 86400),
                       after = offsetAt(zone, localSeconds + 86400);
    bool found = false;
    for (const std::int64_t offset : {before, after}) {
        // A candidate fits when the zone really has that offset at local minus it. In an overlap
        // where +7200 and +3600 both fit, local 02:30 gives early 7200 (UTC 00:30) and late 3600
        // (UTC 01:30). In a gap neither fits, and the false return keeps both neighbouring
        // offsets.
        if (offsetAt(zone, localSeconds - offset) != offset) continue;
        if (!found || localSeconds - offset < localSeconds - early) early = offset;
        if (!found || localSeconds - offset > localSeconds - late) late = offset;
        found = true;
    }
    if (!found) {
        early = before;
        late = after;
    }
    return found;
}

}  // namespace varrowby::stamps
