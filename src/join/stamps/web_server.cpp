// The common web-server log form: "13/Dec/2026:10:15:30 +0100" (in brackets
// on the line; the place of a stamp may start after a "[").
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

std::size_t readWebServer(std::string_view text, StampFields& f) {
    if (!charIs(text, 2, '/') || !charIs(text, 6, '/') || !charIs(text, 11, ':')) return 0;
    f.day = digits(text, 0, 2);
    f.month = monthName(text, 3);
    f.year = digits(text, 7, 4);
    if (f.day < 0 || f.month == 0 || f.year < 0) return 0;
    std::size_t at = 12;
    if (!clockTime(text, at, f)) return 0;
    f.secondsAt = at - 2;
    fraction(text, at, f);
    zone(text, at, f);
    return accept(text, at, f);
}

}  // namespace varrowby::stamps
