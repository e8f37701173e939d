#pragma once

#include <cstdint>
#include <string_view>

// Zones of the zone database named in stamps (Europe/Berlin), shared by every
// reader of the run. Safe to use from any thread.
namespace varrowby::stamps {

// The zone's index (from 1) when the database knows the name, else 0.
int namedZoneIndex(std::string_view name);
// The zone's offsets east of UTC, in seconds, at a local date and time given as
// seconds since 1970 read as UTC: the earlier instant's and the later one's
// (they differ only in the hour repeated when summer time ends). False when
// that local time does not exist there (skipped in spring); the offsets are
// then those before and after the change.
bool namedZoneOffsets(int index, std::int64_t localSeconds, std::int64_t& early, std::int64_t& late);
// The zone's offset east of UTC, in seconds, at an instant.
std::int64_t namedZoneOffsetAt(int index, std::int64_t utc);

}  // namespace varrowby::stamps
