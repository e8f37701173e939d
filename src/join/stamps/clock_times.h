#pragma once

#include "join/stamps/stamp_fields.h"

#include <string_view>

// Times of day as stamps write them.
namespace varrowby::stamps {

// A time at `at`: an hour of one or two digits, minutes, optional seconds
// ("10:15", "8:34:08", "10.15.30" with dots, "101530" in one run), an optional
// fraction after "." or "," (or ":" after the seconds, as some compact forms
// write milliseconds), then an optional "AM" or "PM". Into the fields, with
// `at` moved past it.
bool readClockTime(std::string_view text, std::size_t& at, StampFields& f);

}  // namespace varrowby::stamps
