#pragma once

#include "join/stamps/stamp_fields.h"

#include <string_view>

// Zones as stamps write them after the time: "Z", offsets ("+01", "+0100",
// "+01:00"), "UTC", "GMT", "UT", the common abbreviations (CET, PDT, ...) and
// the names of the zone database (Europe/Berlin).
namespace varrowby::stamps {

// An optional zone at `at`, written straight after the time or after one
// blank: into the fields, with `at` moved past it. A known abbreviation that
// names several zones, or a real one the table does not hold, is taken as
// written (`unknownZone`) and leaves the time local.
void readZone(std::string_view text, std::size_t& at, StampFields& f);
// A zone name by itself ("CEST", "UTC", "Europe/Berlin"), as a pattern's %Z
// reads it: true when it is one, known or not.
bool zoneByName(std::string_view name, StampFields& f);
// "+hhmm", "+hh:mm" or "+hh" (or "-") at `at`.
bool readOffset(std::string_view text, std::size_t& at, StampFields& f);

}  // namespace varrowby::stamps
