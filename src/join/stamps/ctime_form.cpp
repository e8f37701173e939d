// The C library's ctime() form with the year at the end, as web servers write
// it: "Sun Dec 13 10:15:30 2026", "Sun Dec 13 10:15:30.123456 2026".
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

std::size_t readCtime(std::string_view text, StampFields& f) {
    if (!weekdayName(text, 0) || !charIs(text, 3, ' ')) return 0;
    f.month = monthName(text, 4);
    if (f.month == 0 || !charIs(text, 7, ' ')) return 0;
    std::size_t at = 8;
    if (charIs(text, at, ' ')) ++at;  // a day below 10 padded with a blank
    f.day = someDigits(text, at, 1, 2);
    if (f.day < 0 || !charIs(text, at++, ' ') || !clockTime(text, at, f)) return 0;
    fraction(text, at, f);
    if (!charIs(text, at++, ' ')) return 0;
    // A zone named between the time and the year ("UTC", "CET"): UTC and GMT
    // are read, other names leave the time local.
    if (isLetter(text.size() > at ? text[at] : '0')) {
        const std::string_view name = text.substr(at, 3);
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        if (end - at > 5 || !charIs(text, end, ' ')) return 0;
        if (name == "UTC" || name == "GMT") {
            f.hasOffset = true;
            f.offsetSeconds = 0;
        }
        at = end + 1;
    }
    f.year = digits(text, at, 4);
    if (f.year < 0) return 0;
    return accept(text, at + 4, f);
}

}  // namespace varrowby::stamps
