/*
 * Shared checks for the stamp readers: a bounded run of digits, a calendar date, a clock time, and
 * the reader's final answer. accept gives the length only where no digit follows and both date and
 * time pass, else 0.
 */
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

int someDigits(std::string_view text, std::size_t& at, std::size_t least, std::size_t most) {
    std::size_t end = at;
    int value = 0;
    while (end < text.size() && end - at < most && isDigit(text[end]))
        value = value * 10 + (text[end++] - '0');
    if (end - at < least) return -1;
    at = end;
    return value;
}

bool validDate(const StampFields& f) {
    // February has 29 here; the leap-year test below narrows it when a year is known.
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
