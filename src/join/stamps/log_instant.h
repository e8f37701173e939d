#pragma once

#include <cstdint>
#include <limits>

namespace varrowby {

// An instant as whole seconds since 1970-01-01 00:00 UTC and the nanoseconds
// after them: wide enough for every year from 0000 to 9999.
struct LogInstant {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
    friend bool operator==(const LogInstant& a, const LogInstant& b) {
        return a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
    }
    friend bool operator!=(const LogInstant& a, const LogInstant& b) { return !(a == b); }
    friend bool operator<(const LogInstant& a, const LogInstant& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.nanoseconds < b.nanoseconds;
    }
    friend bool operator>(const LogInstant& a, const LogInstant& b) { return b < a; }
};

// `instant` moved by `nanoseconds` (either way).
inline LogInstant shifted(LogInstant instant, std::int64_t nanoseconds) {
    constexpr std::int64_t kSecond = 1000000000;
    std::int64_t fraction = instant.nanoseconds + nanoseconds % kSecond;
    instant.seconds += nanoseconds / kSecond + (fraction < 0 ? -1 : fraction >= kSecond ? 1 : 0);
    instant.nanoseconds = std::int32_t((fraction % kSecond + kSecond) % kSecond);
    return instant;
}

// Before every instant a stamp can give: where a file without stamps sorts.
constexpr LogInstant kBeforeEveryTime{std::numeric_limits<std::int64_t>::min(), 0};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace varrowby
