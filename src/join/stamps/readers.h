#pragma once

#include "join/stamps/stamp_fields.h"

// The stamp readers. Each reads at the very start of the text it is given
// (see StampReader); the structured ones are given the whole line.
namespace varrowby::stamps {

// written_stamp.cpp: a date and a time in any usual shape, with a zone.
std::size_t readWritten(std::string_view text, StampFields& f);  // 2026-12-13 10:15:30 CET
// A time of day alone, as a whole field: 12:21:46.284771
std::size_t readTimeOfDay(std::string_view text, StampFields& f);
// Counts of time since 1970 are taken between the years 2000 and 2100.
constexpr std::int64_t kYear2000 = 946684800;
constexpr std::int64_t kYear2100 = 4102444800;
// epoch.cpp: Unix time where a bare number may be one (see there).
std::size_t readEpoch(std::string_view text, StampFields& f);  // 1765620930.123, 1765620930123
// The same count wherever it stands (in a structured value).
std::size_t readCount(std::string_view text, StampFields& f);
// The same count as a whole field further on the line ("4242
// 1614841975.000001 open("): a stamp only where the learner proves it a
// column (see StampLearner::best).
std::size_t readCountColumn(std::string_view text, StampFields& f);
// TAI64N: @4000000069...
std::size_t readTai64n(std::string_view text, StampFields& f);
// structured.cpp: {"ts":"2026-12-13T07:00:20.758Z",...}, {"time":1765609220.315,...}
std::size_t readJsonStamp(std::string_view line, StampFields& f);
// time="2026-12-13T07:00:20Z" level=info, t=2026-12-13T07:00:20+0200 lvl=info
std::size_t readKeyValueStamp(std::string_view line, StampFields& f);

}  // namespace varrowby::stamps
