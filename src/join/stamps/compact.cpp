// Dates written as one run of digits.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

// Fixed positions: "261213 101530" gives year 2026 (2000 + 26), month 12, day 13 and 10:15:30, and
// a fraction may follow at 13. Month and hour ranges are not checked here.
std::size_t readCompact(std::string_view text, StampFields& f) {
    // yyMMdd HHmmss
    if (!charIs(text, 6, ' ')) return 0;
    const int year = digits(text, 0, 2);
    f.month = digits(text, 2, 2);
    f.day = digits(text, 4, 2);
    f.hour = digits(text, 7, 2);
    f.minute = digits(text, 9, 2);
    f.second = digits(text, 11, 2);
    if (year < 0 || f.month < 0 || f.day < 0 || f.hour < 0 || f.minute < 0 || f.second < 0)
        return 0;
    f.year = 2000 + year;
    std::size_t at = 13;
    fraction(text, at, f);
    return accept(text, at, f);
}

// For "20261213-1:2:3:45" the date comes from offsets 0, 4 and 6 and the time parts are read from
// 9 on. The 45 after the last colon counts as milliseconds, 45000000 ns.
std::size_t readCompactColons(std::string_view text, StampFields& f) {
    // yyyyMMdd-H:m:s, each part of the time one or two digits, then ":" and
    // milliseconds or a fraction
    if (!charIs(text, 8, '-')) return 0;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 4, 2);
    f.day = digits(text, 6, 2);
    if (f.year < 0 || f.month < 0 || f.day < 0) return 0;
    std::size_t at = 9;
    f.hour = someDigits(text, at, 1, 2);
    // The post-increment steps past the colon; on a mismatch the reader returns 0 anyway.
    if (f.hour < 0 || !charIs(text, at++, ':')) return 0;
    f.minute = someDigits(text, at, 1, 2);
    if (f.minute < 0 || !charIs(text, at++, ':')) return 0;
    f.second = someDigits(text, at, 1, 2);
    if (f.second < 0) return 0;
    if (charIs(text, at, ':')) {
        // A separate cursor, so `at` moves only once the milliseconds have been read.
        std::size_t millisAt = at + 1;
        const int millis = someDigits(text, millisAt, 1, 3);
        if (millis < 0) return 0;
        f.nanoseconds = millis * 1000000;
        f.fractionDigits = 3;
        at = millisAt;
    } else {
        fraction(text, at, f);
    }
    return accept(text, at, f);
}

}  // namespace varrowby::stamps
