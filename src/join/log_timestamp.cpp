/*
 * Finds the first timestamp in the opening bytes of a log line, in one of three layouts, and turns
 * it into nanoseconds since the epoch in UTC. find() walks the line and picks a parser by the byte
 * at each position; the parser checks the layout at fixed offsets and fills a Fields. instant()
 * converts those fields, keeping the day count of the last date and the local offset of the last
 * minute, which is why find() is not const. For syslog stamps, which carry no year, the
 * constructor's year and month of the file's last change supply it.
 */
#include "join/log_timestamp.h"

#include <ctime>

namespace varrowby {

namespace {

constexpr size_t kSearchedBytes = 64;
// Twelve three-letter names packed end to end, month m at offset 3*(m-1); monthAt() compares them
// case-sensitively.
constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The number written by `count` digits at `at`; -1 when they are not all digits.
int number(std::string_view text, size_t at, size_t count) {
    // Digits reaching past the end give -1 too, so callers can probe fixed offsets without
    // checking the length first.
    if (at + count > text.size()) return -1;
    int value = 0;
    for (size_t k = at; k < at + count; ++k) {
        if (!isDigit(text[k])) return -1;
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

bool charAt(std::string_view text, size_t at, char c) {
    return at < text.size() && text[at] == c;
}

// 1..12 for an English month abbreviation at `at`, 0 otherwise.
int monthAt(std::string_view text, size_t at) {
    if (at + 3 > text.size()) return 0;
    const std::string_view name = text.substr(at, 3);
    for (size_t m = 0; m < 12; ++m)
        if (kMonths.substr(m * 3, 3) == name) return int(m) + 1;
    return 0;
}

bool validTime(int hour, int minute, int second) {
    // A second of 60 is admitted for a leap second.
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
}

bool validDate(int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // Counting the year from March puts February 29 last, so the day of the year needs no leap
    // test; 1970-01-01 becomes year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080,
    // and 584388 + 135080 - 719468 = 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// "+hh:mm", "+hhmm", "-hh:mm", "-hhmm" at `at`: seconds east of UTC, and its length.
std::optional<std::pair<int, size_t>> offsetAt(std::string_view text, size_t at) {
    if (!charAt(text, at, '+') && !charAt(text, at, '-')) return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    const int hours = number(text, at + 1, 2);
    if (hours < 0 || hours > 23) return std::nullopt;
    size_t minutesAt = at + 3;
    // The colon is optional, so the length returned is 6 for "+01:00" and 5 for "+0100"; "+01:00"
    // gives 3600 seconds.
    if (charAt(text, minutesAt, ':')) ++minutesAt;
    const int minutes = number(text, minutesAt, 2);
    if (minutes < 0 || minutes > 59) return std::nullopt;
    return std::pair{sign * (hours * 3600 + minutes * 60), minutesAt + 2 - at};
}

// Two digits at `p`; -1 when either is not a digit. The caller made sure they are there.
inline int twoDigits(const char* p) {
    // Casting the difference to unsigned turns any byte below '0' into a huge value, so one
    // comparison per digit rejects every non-digit.
    const unsigned tens = unsigned(p[0] - '0'), ones = unsigned(p[1] - '0');
    return tens < 10 && ones < 10 ? int(tens * 10 + ones) : -1;
}

}  // namespace

std::optional<LogClock::Fields> LogClock::iso(std::string_view text, size_t at) const {
    // The fixed part first, read straight from the bytes: this runs for every line.
    if (text.size() < at + 19) return std::nullopt;
    const char* p = text.data() + at;
    if (p[4] != '-' || p[7] != '-' || (p[10] != 'T' && p[10] != ' ') || p[13] != ':' ||
        p[16] != ':')
        return std::nullopt;
    const int century = twoDigits(p), yearInCentury = twoDigits(p + 2);
    Fields f{};
    f.month = twoDigits(p + 5);
    f.day = twoDigits(p + 8);
    f.hour = twoDigits(p + 11);
    f.minute = twoDigits(p + 14);
    f.second = twoDigits(p + 17);
    if (century < 0 || yearInCentury < 0 || !validDate(f.month, f.day) ||
        !validTime(f.hour, f.minute, f.second))
        return std::nullopt;
    f.year = century * 100 + yearInCentury;
    size_t next = at + 19;
    if ((charAt(text, next, '.') || charAt(text, next, ',')) && next + 1 < text.size() &&
        isDigit(text[next + 1])) {
        // The first fraction digit weighs 100000000 ns, so ".123" gives 123000000; past the ninth
        // digit the scale is 0, and further digits are consumed but add nothing.
        std::int64_t scale = 100000000;
        for (++next; next < text.size() && isDigit(text[next]); ++next) {
            f.nanoseconds += (text[next] - '0') * scale;
            scale /= 10;
        }
    }
    // Neither Z nor an offset leaves offsetSeconds empty, and instant() then reads the time as
    // local.
    if (charAt(text, next, 'Z'))
        f.offsetSeconds = 0;
    else if (const auto offset = offsetAt(text, next))
        f.offsetSeconds = offset->first;
    return f;
}

std::optional<LogClock::Fields> LogClock::syslog(std::string_view text, size_t at) const {
    Fields f{};
    f.month = monthAt(text, at);
    // The length check also covers text[at + 4] and text[at + 5], read next.
    if (f.month == 0 || !charAt(text, at + 3, ' ') || at + 6 > text.size()) return std::nullopt;
    const char tens = text[at + 4];
    if (!(tens == ' ' || isDigit(tens)) || !isDigit(text[at + 5])) return std::nullopt;
    // A day of " 3" and one of "03" both give 3.
    f.day = (tens == ' ' ? 0 : tens - '0') * 10 + (text[at + 5] - '0');
    f.hour = number(text, at + 7, 2);
    f.minute = number(text, at + 10, 2);
    f.second = number(text, at + 13, 2);
    if (!charAt(text, at + 6, ' ') || !charAt(text, at + 9, ':') || !charAt(text, at + 12, ':') ||
        !validDate(f.month, f.day) || !validTime(f.hour, f.minute, f.second))
        return std::nullopt;
    // With a change in March 2026, "Dec 13" is taken as 2025 and "Mar 1" as 2026.
    f.year = f.month > changedMonth_ ? changedYear_ - 1 : changedYear_;
    return f;
}

std::optional<LogClock::Fields> LogClock::webServer(std::string_view text, size_t at) const {
    Fields f{};
    f.day = number(text, at + 1, 2);
    f.month = monthAt(text, at + 4);
    f.year = number(text, at + 8, 4);
    f.hour = number(text, at + 13, 2);
    f.minute = number(text, at + 16, 2);
    f.second = number(text, at + 19, 2);
    if (!charAt(text, at + 3, '/') || !charAt(text, at + 7, '/') || f.year < 0 ||
        !charAt(text, at + 12, ':') || !charAt(text, at + 15, ':') || !charAt(text, at + 18, ':') ||
        !charAt(text, at + 21, ' ') || !validDate(f.month, f.day) ||
        !validTime(f.hour, f.minute, f.second))
        return std::nullopt;
    const auto offset = offsetAt(text, at + 22);
    // Only the colonless form directly followed by ']' is accepted, as in "+0100]".
    if (!offset || offset->second != 5 || !charAt(text, at + 27, ']')) return std::nullopt;
    f.offsetSeconds = offset->first;
    return f;
}

LogInstant LogClock::instant(const Fields& f) {
    // Since month < 16 and day < 32, distinct dates give distinct keys.
    const int date = (f.year * 16 + f.month) * 32 + f.day;
    if (date != cachedDate_) {
        cachedDate_ = date;
        cachedDays_ = daysFromCivil(f.year, f.month, f.day);
    }
    // Minutes since the epoch as if the fields were UTC; it also keys the offset cache.
    const std::int64_t minute = (cachedDays_ * 24 + f.hour) * 60 + f.minute;
    std::int64_t offset = 0;
    if (f.offsetSeconds) {
        offset = *f.offsetSeconds;
    } else {
        if (minute != cachedMinute_) {
            std::tm local{};
            local.tm_year = f.year - 1900;
            local.tm_mon = f.month - 1;
            local.tm_mday = f.day;
            local.tm_hour = f.hour;
            local.tm_min = f.minute;
            local.tm_isdst = -1;  // as the zone's rules say for that day
            // mktime reads the fields as local time in the process's zone, so minute * 60 - utc is
            // the offset east of UTC, 3600 in a zone one hour ahead. On failure the time is taken
            // as UTC; tm_sec stays 0, so the offset is the one at the minute's start.
            const std::time_t utc = std::mktime(&local);
            cachedMinute_ = minute;
            cachedOffset_ = utc == std::time_t(-1) ? 0 : minute * 60 - std::int64_t(utc);
        }
        offset = cachedOffset_;
    }
    // "2026-12-13T10:15:30.123+01:00" thus becomes 09:15:30.123 UTC in nanoseconds.
    return ((minute * 60 + f.second) - offset) * 1000000000 + f.nanoseconds;
}

std::optional<LogInstant> LogClock::find(std::string_view line) {
    // Only the stamp's start must lie in these bytes; the parsers may read beyond them.
    const size_t end = std::min(line.size(), kSearchedBytes);
    for (size_t at = 0; at < end; ++at) {
        const char c = line[at];
        std::optional<Fields> fields;
        if (isDigit(c)) {
            // A stamp never starts inside a longer number, nor a syslog month inside a longer word
            // (the check below).
            if (at == 0 || !isDigit(line[at - 1])) fields = iso(line, at);
        } else if (c >= 'A' && c <= 'S') {  // the months' first letters
            if (at == 0 || !isLetter(line[at - 1])) fields = syslog(line, at);
        } else if (c == '[') {
            fields = webServer(line, at);
        }
        // The first position that parses wins, so whichever layout starts earliest in the line is
        // used.
        if (fields) return instant(*fields);
    }
    return std::nullopt;
}

}  // namespace varrowby
