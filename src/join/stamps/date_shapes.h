#pragma once

#include "join/stamps/stamp_fields.h"

#include <string_view>

// Dates as stamps write them, in any of the usual arrangements.
namespace varrowby::stamps {

// A date at `at`: year, month and day in any usual order and separator
// ("2026-12-13", "2026/12/13", "2026.12.13", "2026:12:13", "13.12.2026",
// "12/13/2026", "13-12-26", "20261213", "261213"), a month by name ("13 Dec
// 2026", "Dec 13, 2026", "13/déc./2026", "Dec-13-26", "13. Dez. 2026"), or
// none ("Dec 13", "12-13", "1213" after a level letter). Into the fields,
// with `at` moved past it.
bool readDate(std::string_view text, std::size_t& at, StampFields& f);

}  // namespace varrowby::stamps
