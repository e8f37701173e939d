#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {
constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kWeekdays = "SunMonTueWedThuFriSat";
}  // namespace

int someDigits(std::string_view text, std::size_t& at, std::size_t least, std::size_t most) {
    std::size_t end = at;
    int value = 0;
    while (end < text.size() && end - at < most && isDigit(text[end]))
        value = value * 10 + (text[end++] - '0');
    if (end - at < least) return -1;
    at = end;
    return value;
}

int monthName(std::string_view text, std::size_t at) {
    if (at + 3 > text.size()) return 0;
    const std::string_view name = text.substr(at, 3);
    for (std::size_t m = 0; m < 12; ++m)
        if (kMonths.substr(m * 3, 3) == name) return int(m) + 1;
    return 0;
}

bool weekdayName(std::string_view text, std::size_t at) {
    if (at + 3 > text.size()) return false;
    const std::string_view name = text.substr(at, 3);
    for (std::size_t d = 0; d < 7; ++d)
        if (kWeekdays.substr(d * 3, 3) == name) return true;
    return false;
}

bool clockTime(std::string_view text, std::size_t& at, StampFields& f) {
    if (!charIs(text, at + 2, ':') || !charIs(text, at + 5, ':')) return false;
    f.hour = digits(text, at, 2);
    f.minute = digits(text, at + 3, 2);
    f.second = digits(text, at + 6, 2);
    if (f.hour < 0 || f.minute < 0 || f.second < 0) return false;
    at += 8;
    return true;
}

bool offset(std::string_view text, std::size_t& at, StampFields& f) {
    if (!charIs(text, at, '+') && !charIs(text, at, '-')) return false;
    const int sign = text[at] == '-' ? -1 : 1;
    const int hours = digits(text, at + 1, 2);
    std::size_t minutesAt = at + 3;
    if (charIs(text, minutesAt, ':')) ++minutesAt;
    const int minutes = digits(text, minutesAt, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || !endsAt(text, minutesAt + 2))
        return false;
    f.hasOffset = true;
    f.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    at = minutesAt + 2;
    return true;
}

void zone(std::string_view text, std::size_t& at, StampFields& f) {
    if (charIs(text, at, 'Z') && (at + 1 >= text.size() || !isLetter(text[at + 1]))) {
        f.hasOffset = true;
        f.offsetSeconds = 0;
        ++at;
        return;
    }
    if (offset(text, at, f)) return;
    if (!charIs(text, at, ' ')) return;
    std::size_t after = at + 1;
    if (offset(text, after, f)) {
        at = after;
        return;
    }
    for (const std::string_view utc :
         {std::string_view("UTC"), std::string_view("GMT"), std::string_view("Z")}) {
        const std::size_t end = after + utc.size();
        if (text.substr(after, utc.size()) == utc && (end >= text.size() || !isLetter(text[end]))) {
            f.hasOffset = true;
            f.offsetSeconds = 0;
            at = end;
            return;
        }
    }
}

bool validDate(const StampFields& f) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > kDays[f.month - 1]) return false;
    // February 29th only in a leap year; without a year it may be one.
    const int y = f.year;
    return f.month != 2 || f.day < 29 || y == StampFields::kNoYear ||
           (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
}

bool validTime(const StampFields& f) {
    return f.hour >= 0 && f.hour <= 23 && f.minute >= 0 && f.minute <= 59 && f.second >= 0 &&
           f.second <= 60;
}

std::size_t accept(std::string_view text, std::size_t at, const StampFields& f) {
    return endsAt(text, at) && validDate(f) && validTime(f) ? at : 0;
}

}  // namespace varrowby::stamps
