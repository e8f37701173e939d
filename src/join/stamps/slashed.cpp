// Dates written with slashes, year first: nginx's error log, Go's log package,
// Java's logging patterns.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {

// "mm/dd hh:mm:ss" (or "T" before the time) at `at`, after the year and its slash.
std::size_t monthDayTime(std::string_view text, std::size_t at, StampFields& f) {
    if (!charIs(text, at + 2, '/')) return 0;
    f.month = digits(text, at, 2);
    f.day = digits(text, at + 3, 2);
    if (f.month < 0 || f.day < 0) return 0;
    at += 5;
    if (!charIs(text, at, ' ') && !charIs(text, at, 'T')) return 0;
    ++at;
    if (!clockTime(text, at, f)) return 0;
    f.secondsAt = at - 2;
    fraction(text, at, f);
    zone(text, at, f);
    return accept(text, at, f);
}

}  // namespace

std::size_t readSlashed(std::string_view text, StampFields& f) {
    if (!charIs(text, 4, '/')) return 0;
    f.year = digits(text, 0, 4);
    return f.year < 0 ? 0 : monthDayTime(text, 5, f);
}

std::size_t readSlashedShort(std::string_view text, StampFields& f) {
    if (!charIs(text, 2, '/')) return 0;
    const int year = digits(text, 0, 2);
    if (year < 0) return 0;
    f.year = 2000 + year;
    return monthDayTime(text, 3, f);
}

}  // namespace varrowby::stamps
