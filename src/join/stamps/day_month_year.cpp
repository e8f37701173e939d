// Dates written day first: Java and Tomcat ("13-Dec-2026 10:15:30.123") and
// European ("13.12.2026 10:15:30").
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {

// The blank and the time after a date, then a fraction and a zone; returns what accept gives.
std::size_t timeAfterDate(std::string_view text, std::size_t at, StampFields& f) {
    if (!charIs(text, at++, ' ') || !clockTime(text, at, f)) return 0;
    // at - 2 is the first of the two digits before where clockTime stopped, which are the seconds
    // in "10:15:30".
    f.secondsAt = at - 2;
    fraction(text, at, f);
    zone(text, at, f);
    return accept(text, at, f);
}

}  // namespace

std::size_t readDayMonthName(std::string_view text, StampFields& f) {
    // Fixed positions for "13-Dec-2026": the month name at 3, the year at 7 and the blank at 11.
    if (!charIs(text, 2, '-') || !charIs(text, 6, '-')) return 0;
    f.day = digits(text, 0, 2);
    f.month = monthName(text, 3);
    f.year = digits(text, 7, 4);
    if (f.day < 0 || f.month == 0 || f.year < 0) return 0;
    return timeAfterDate(text, 11, f);
}

std::size_t readDayMonthDotted(std::string_view text, StampFields& f) {
    // Fixed positions for "13.12.2026": the month at 3, the year at 6 and the blank at 10.
    if (!charIs(text, 2, '.') || !charIs(text, 5, '.')) return 0;
    f.day = digits(text, 0, 2);
    f.month = digits(text, 3, 2);
    f.year = digits(text, 6, 4);
    if (f.day < 0 || f.month < 0 || f.year < 0) return 0;
    return timeAfterDate(text, 10, f);
}

}  // namespace varrowby::stamps
