#pragma once

#include <cstdint>
#include <optional>

// Stretches of local time in which a zone keeps one offset, so that a stamp
// in one converts by a subtraction: the offset changes at most twice a year.
namespace varrowby::stamps {

// Local times (seconds since 1970 read as UTC) from `firstLocal` up to
// `endLocal`, excluded, in which the zone's offset east of UTC is `offset`,
// and far enough from any change that none of them is skipped or repeated.
struct OffsetSpan {
    std::int64_t firstLocal = 0, endLocal = 0;
    std::int64_t offset = 0;
    bool holds(std::int64_t local) const { return local >= firstLocal && local < endLocal; }
};

// A zone's offset east of UTC at an instant: zone 0 is the local zone (as TZ
// says), others are named zones (see namedZoneIndex).
std::int64_t zoneOffsetAt(int zone, std::int64_t utc);

// The span of zone `zone` that holds `localSeconds`, where one was learned;
// shared by every clock of the process, and safe from any thread.
std::optional<OffsetSpan> knownOffsetSpan(int zone, std::int64_t localSeconds);

// Learns the span around `localSeconds`, whose offset is known to be `offset`
// there and unambiguous: nothing within a day of a change.
std::optional<OffsetSpan> learnOffsetSpan(int zone, std::int64_t localSeconds,
                                          std::int64_t offset);

}  // namespace varrowby::stamps
