#pragma once

#include "join/stamps/stamp_fields.h"

// One reader per stamp form, grouped by family, one family per file. Each
// reads its form at the very start of the text (see StampReader).
namespace varrowby::stamps {

// iso.cpp
std::size_t readIso(std::string_view text, StampFields& f);        // 2026-12-13T10:15:30.123+01:00
std::size_t readIsoBasic(std::string_view text, StampFields& f);   // 20261213T101530Z
std::size_t readIsoDotted(std::string_view text, StampFields& f);  // 2026-12-13-10.15.30.123456
// slashed.cpp
std::size_t readSlashed(std::string_view text, StampFields& f);       // 2026/12/13 10:15:30
std::size_t readSlashedShort(std::string_view text, StampFields& f);  // 26/12/13 10:15:30
// compact.cpp
std::size_t readCompact(std::string_view text, StampFields& f);        // 261213 101530
std::size_t readCompactColons(std::string_view text, StampFields& f);  // 20261213-10:15:30:123
// ctime_form.cpp
std::size_t readCtime(std::string_view text, StampFields& f);  // Sun Dec 13 10:15:30 2026
// day_month_year.cpp
std::size_t readDayMonthName(std::string_view text, StampFields& f);    // 13-Dec-2026 10:15:30.123
std::size_t readDayMonthDotted(std::string_view text, StampFields& f);  // 13.12.2026 10:15:30
// syslog.cpp
std::size_t readSyslog(std::string_view text, StampFields& f);  // Dec 13 10:15:30
// month_day.cpp
std::size_t readMonthDay(std::string_view text,
                         StampFields& f);  // 12-13 10:15:30.123, 12.13 10:15:30
// epoch.cpp
std::size_t readEpoch(std::string_view text, StampFields& f);  // 1765620930.123, 1765620930123
// web_server.cpp
std::size_t readWebServer(std::string_view text, StampFields& f);  // 13/Dec/2026:10:15:30 +0100

}  // namespace varrowby::stamps
