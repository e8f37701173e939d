// ISO 8601 and RFC 3339 stamps, and the forms written like them.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {

// "yyyy-mm-dd" at the start: the date into the fields.
bool dashedDate(std::string_view text, StampFields& f) {
    if (!charIs(text, 4, '-') || !charIs(text, 7, '-')) return false;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 5, 2);
    f.day = digits(text, 8, 2);
    return f.year >= 0 && f.month >= 0 && f.day >= 0;
}

}  // namespace

std::size_t readIso(std::string_view text, StampFields& f) {
    // The fixed part first, straight from the bytes: this runs for every line.
    if (text.size() < 19 || !dashedDate(text, f) || (text[10] != 'T' && text[10] != ' ')) return 0;
    std::size_t at = 11;
    if (!clockTime(text, at, f)) return 0;
    f.secondsAt = 17;
    fraction(text, at, f);
    zone(text, at, f);
    return accept(text, at, f);
}

std::size_t readIsoBasic(std::string_view text, StampFields& f) {
    if (!charIs(text, 8, 'T')) return 0;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 4, 2);
    f.day = digits(text, 6, 2);
    f.hour = digits(text, 9, 2);
    f.minute = digits(text, 11, 2);
    f.second = digits(text, 13, 2);
    if (f.year < 0 || f.month < 0 || f.day < 0 || f.hour < 0 || f.minute < 0 || f.second < 0)
        return 0;
    std::size_t at = 15;
    fraction(text, at, f);
    zone(text, at, f);
    return accept(text, at, f);
}

std::size_t readIsoDotted(std::string_view text, StampFields& f) {
    if (!dashedDate(text, f) || !charIs(text, 10, '-') || !charIs(text, 13, '.') ||
        !charIs(text, 16, '.'))
        return 0;
    f.hour = digits(text, 11, 2);
    f.minute = digits(text, 14, 2);
    f.second = digits(text, 17, 2);
    if (f.hour < 0 || f.minute < 0 || f.second < 0) return 0;
    std::size_t at = 19;
    fraction(text, at, f);
    return accept(text, at, f);
}

}  // namespace varrowby::stamps
