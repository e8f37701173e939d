// Classic syslog: "Dec 13 10:15:30", "Dec  3 10:15:30", "Dec 3 10:15:30", with
// or without a fraction. No year: the file's clock supplies it.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

std::size_t readSyslog(std::string_view text, StampFields& f) {
    f.month = monthName(text, 0);
    if (f.month == 0 || !charIs(text, 3, ' ')) return 0;
    std::size_t at = 4;
    if (charIs(text, at, ' ')) ++at;  // a day below 10 padded with a blank
    f.day = someDigits(text, at, 1, 2);
    if (f.day < 0 || !charIs(text, at++, ' ') || !clockTime(text, at, f)) return 0;
    fraction(text, at, f);
    return accept(text, at, f);
}

}  // namespace varrowby::stamps
