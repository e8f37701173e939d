#include "join/stamps/offset_spans.h"

#include "join/stamps/named_zones.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace varrowby::stamps {

namespace {

struct LearnedSpan {
    int zone;
    std::string localZone;  // TZ as it was when learned, for zone 0
    OffsetSpan span;
};

struct Spans {
    std::mutex mutex;
    std::vector<LearnedSpan> learned;
};

Spans& spans() {
    static Spans all;
    return all;
}

// What TZ says now: the local zone's spans are its own.
std::string localZoneName() {
    const char* tz = std::getenv("TZ");
    return tz ? std::string(tz) : std::string("\n(none)");
}

constexpr std::int64_t kWeek = 7 * 86400;
constexpr int kWeeksLooked = 53;
// No offset of a zone differs from another of its own by more than a day
// (Samoa skipped one), so a local time more than this from a change has one
// reading only.
constexpr std::int64_t kMargin = 90000;

// The last instant from `from` on, stepping by `step` (a week either way),
// that still has `offset`: found week by week, then to the second. Offsets
// change at most twice a year, never twice in a week.
std::int64_t lastWith(int zone, std::int64_t from, std::int64_t step, std::int64_t offset) {
    std::int64_t good = from;
    for (int k = 0; k < kWeeksLooked; ++k) {
        const std::int64_t next = good + step;
        if (zoneOffsetAt(zone, next) != offset) {
            std::int64_t bad = next;
            while (bad - good > 1 || good - bad > 1) {
                const std::int64_t middle = good + (bad - good) / 2;
                (zoneOffsetAt(zone, middle) == offset ? good : bad) = middle;
            }
            return good;
        }
        good = next;
    }
    return good;
}

}  // namespace

std::int64_t zoneOffsetAt(int zone, std::int64_t utc) {
    if (zone) return namedZoneOffsetAt(zone, utc);
    const std::time_t t = std::time_t(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::optional<OffsetSpan> knownOffsetSpan(int zone, std::int64_t localSeconds) {
    const std::string localZone = zone ? std::string() : localZoneName();
    Spans& all = spans();
    const std::lock_guard<std::mutex> lock(all.mutex);
    for (const LearnedSpan& learned : all.learned)
        if (learned.zone == zone && learned.localZone == localZone &&
            learned.span.holds(localSeconds))
            return learned.span;
    return std::nullopt;
}

std::optional<OffsetSpan> learnOffsetSpan(int zone, std::int64_t localSeconds,
                                          std::int64_t offset) {
    const std::int64_t utc = localSeconds - offset;
    // Near a change there is no span to learn: two looks say so before a
    // search would.
    if (zoneOffsetAt(zone, utc) != offset || zoneOffsetAt(zone, utc - kMargin) != offset ||
        zoneOffsetAt(zone, utc + kMargin) != offset)
        return std::nullopt;
    OffsetSpan span;
    span.offset = offset;
    span.firstLocal = lastWith(zone, utc, -kWeek, offset) + kMargin + offset;
    span.endLocal = lastWith(zone, utc, kWeek, offset) - kMargin + offset;
    if (!span.holds(localSeconds)) return std::nullopt;
    Spans& all = spans();
    const std::lock_guard<std::mutex> lock(all.mutex);
    constexpr std::size_t kMostKept = 64;
    if (all.learned.size() >= kMostKept) all.learned.clear();
    all.learned.push_back({zone, zone ? std::string() : localZoneName(), span});
    return span;
}

}  // namespace varrowby::stamps
