#include "join/stamps/date_shapes.h"

#include "join/stamps/calendar_names.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {

using Order = StampFields::DateOrder;

bool isDateSeparator(char c) {
    return c == '-' || c == '/' || c == '.' || c == ':';
}

// A two-digit year in this century or the one before, as the C library reads %y.
int fullYear(int year, std::size_t digitCount) {
    if (digitCount == 4) return year;
    return year < 69 ? 2000 + year : 1900 + year;
}

// The blanks, or a separator and blanks, between the parts of a date with a
// month name ("13 Dec", "13-Dec", "13. Dez.", "Dec 13, "): moved past them.
bool namePartSeparator(std::string_view text, std::size_t& at, char& used) {
    std::size_t k = at;
    used = ' ';
    if (k < text.size() && (text[k] == '-' || text[k] == '/' || text[k] == '.' || text[k] == ',')) {
        used = text[k++];
    }
    const std::size_t blanks = k;
    while (k < text.size() && text[k] == ' ' && k - blanks < 2) ++k;
    if (k == at) return false;
    if (used != ' ' && used != '.' && used != ',' && k != blanks) return false;  // "13- Dec"
    at = k;
    return true;
}

// An optional year after a day and month: four digits (or two after "-" or
// "/"), not the hour of the time that follows.
void yearAfter(std::string_view text, std::size_t& at, StampFields& f, char separator) {
    std::size_t k = at;
    char used = ' ';
    if (!namePartSeparator(text, k, used)) return;
    if (separator != ' ' && used != ' ' && used != ',' && used != separator) return;
    const std::size_t start = k;
    const int year = someDigits(text, k, 2, 4);
    if (year < 0 || k - start == 3 || charIs(text, k, '.')) return;
    if (k - start == 2 && (used == ' ' || used == ',' || used == '.')) return;  // an hour
    if (charIs(text, k, ':') && k - start == 2) return;
    f.year = fullYear(year, k - start);
    at = k;
}

// "Dec 13", "Dec-13-26", "Dec 13, 2026": month name first.
bool monthNameFirst(std::string_view text, std::size_t& at, StampFields& f) {
    std::size_t k = at;
    f.month = monthByName(text, k);
    if (f.month == 0) return false;
    char separator = ' ';
    if (!namePartSeparator(text, k, separator)) return false;
    f.day = someDigits(text, k, 1, 2);
    if (f.day < 0 || (k < text.size() && isDigit(text[k]))) return false;
    yearAfter(text, k, f, separator);
    at = k;
    return true;
}

// After a day: "Dec 2026", "/Dec/2026", ". Dez. 2026", or "Dec" alone.
bool monthNameAfterDay(std::string_view text, std::size_t& at, StampFields& f) {
    std::size_t k = at;
    char separator = ' ';
    if (!namePartSeparator(text, k, separator)) return false;
    f.month = monthByName(text, k);
    if (f.month == 0) return false;
    yearAfter(text, k, f, separator);
    at = k;
    return true;
}

// Day and month as numbers, either way round: decided by a part above 12,
// else by the separator's usual order (month first for "/", day first for
// "." and "-"); two parts without a year are read month first.
void numericDayAndMonth(int first, int second, char separator, bool hasYear, StampFields& f) {
    const bool monthFirstUsually = separator == '/' || !hasYear;
    if (first > 12 && second <= 12) {
        f.day = first, f.month = second, f.dateOrder = Order::DayFirst;
    } else if (second > 12 && first <= 12) {
        f.month = first, f.day = second, f.dateOrder = Order::MonthFirst;
    } else if (monthFirstUsually) {
        f.month = first, f.day = second, f.dateOrder = Order::GuessedMonthFirst;
    } else {
        f.day = first, f.month = second, f.dateOrder = Order::GuessedDayFirst;
    }
}

bool digitsFirst(std::string_view text, std::size_t& at, StampFields& f) {
    std::size_t k = at;
    const std::size_t start = k;
    while (k < text.size() && isDigit(text[k]) && k - start < 9) ++k;
    const std::size_t length = k - start;
    const char next = k < text.size() ? text[k] : '\0';
    if (length == 8 || length == 6) {  // yyyyMMdd, yyMMdd
        const std::size_t yearDigits = length - 4;
        f.year = fullYear(digits(text, start, yearDigits), yearDigits);
        f.month = digits(text, start + yearDigits, 2);
        f.day = digits(text, start + yearDigits + 2, 2);
        at = k;
        return true;
    }
    if (length == 4 && isDateSeparator(next)) {  // year first
        f.year = digits(text, start, 4);
        ++k;
        std::size_t named = k;
        f.month = monthByName(text, named);
        if (f.month != 0) {
            k = named;
            if (!charIs(text, k, next)) return false;
        } else {
            f.month = someDigits(text, k, 1, 2);
            if (f.month < 0 || !charIs(text, k, next)) return false;
        }
        ++k;
        f.day = someDigits(text, k, 1, 2);
        if (f.day < 0) return false;
        at = k;
        return true;
    }
    if (length == 4 && isLetter(f.before)) {  // "E1213": a level letter, month and day
        f.month = digits(text, start, 2);
        f.day = digits(text, start + 2, 2);
        at = k;
        return true;
    }
    if (length != 1 && length != 2) return false;
    const int first = digits(text, start, length);
    // Day, month name and year run together: "04Mar2021".
    if (k < text.size() && isLetter(text[k])) {
        std::size_t named = k;
        f.month = monthByName(text, named);
        const int year = digits(text, named, 4);
        if (f.month == 0 || year < 0 || !endsAt(text, named + 4)) return false;
        f.day = first;
        f.year = year;
        at = named + 4;
        return true;
    }
    if (monthNameAfterDay(text, k, f)) {
        f.day = first;
        at = k;
        return true;
    }
    if (next != '-' && next != '/' && next != '.') return false;
    ++k;
    const int second = someDigits(text, k, 1, 2);
    if (second < 0 || (k < text.size() && isDigit(text[k]))) return false;
    if (charIs(text, k, next) && k + 1 < text.size() && isDigit(text[k + 1])) {
        ++k;
        const std::size_t yearAt = k;
        const int third = someDigits(text, k, 2, 4);
        if (third < 0 || k - yearAt == 3) return false;
        if (next == '/' && length == 2 && k - yearAt == 2 && second >= 1 && second <= 12 &&
            third >= 1 && third <= 31) {
            // All three parts of two digits with slashes: yy/MM/dd, unless the
            // file's other dates tell the year is last.
            f.year = fullYear(first, 2), f.month = second, f.day = third;
            f.dateOrder = Order::GuessedYearFirst;
        } else if (next == '/' && length == 2 && k - yearAt == 2) {
            // Not year first by its values: the year is last (10/27/21).
            f.year = fullYear(third, 2);
            numericDayAndMonth(first, second, next, true, f);
            f.yearLast = true;
        } else {
            f.year = fullYear(third, k - yearAt);
            numericDayAndMonth(first, second, next, true, f);
        }
    } else {
        numericDayAndMonth(first, second, next, false, f);
    }
    at = k;
    return true;
}

}  // namespace

bool readDate(std::string_view text, std::size_t& at, StampFields& f) {
    if (at >= text.size()) return false;
    if (isDigit(text[at])) return digitsFirst(text, at, f);
    return monthNameFirst(text, at, f);
}

}  // namespace varrowby::stamps
