#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varrowby {

// What a stamp reader found: the parts of a written date and time, or a count
// of seconds since 1970.
struct StampFields {
    static constexpr int kNoYear = -1;
    int year = kNoYear;  // none for forms without a year (syslog, month and day)
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int32_t nanoseconds = 0;
    int fractionDigits = 0;  // how fine the stamp is written
    bool hasOffset = false;  // without one the time is local time
    int offsetSeconds = 0;   // east of UTC
    bool isEpoch = false;    // seconds since 1970 in epochSeconds, always UTC
    std::int64_t epochSeconds = 0;
    // Where the two digits of the seconds stand, for forms that end with them
    // and an optional fraction and zone: a stamp that differs from the one
    // before only from there on is read from there. 0 for other forms.
    std::size_t secondsAt = 0;
    // For a count of seconds with a fraction: where the fraction's digits
    // start. A stamp that differs from the one before only from there on is
    // read from there. 0 for other stamps.
    std::size_t fractionAt = 0;

    // A numeric date whose day and month could be either way round (both 12
    // or less) is read in its separator's usual order and marked so that the
    // file's own choice can turn it; one with a part above 12 tells.
    // Three parts of two digits with slashes are read year first (26/12/13)
    // where their values allow it, GuessedYearFirst; where they do not
    // (10/27/21: there is no month 27) the year is last, and `yearLast` says
    // so, for the file to read its other such dates alike.
    enum class DateOrder : std::uint8_t {
        Fixed,
        DayFirst,
        MonthFirst,
        GuessedDayFirst,
        GuessedMonthFirst,
        GuessedYearFirst
    };
    DateOrder dateOrder = DateOrder::Fixed;
    bool yearLast = false;
    bool timeOnly = false;  // a time of day without a date
    // A zone named by its place (Europe/Berlin): its index among the named
    // zones seen (see named_zones.h), 0 for none.
    int namedZone = 0;
    // A zone abbreviation that is not known or names several zones: the time
    // is read as local time, and this is the name as written (a view into the
    // line, only valid while it is).
    std::string_view unknownZone;

    // Read by the readers, set by whoever calls them: the byte before the
    // text (0 at the start of a line), since some stamps count only after a
    // bracket or at a line's start.
    char before = 0;
    // Where the text starts in its line; the text is then a view into the
    // line, whose bytes before it a reader may look at.
    std::size_t offsetInLine = 0;
};

// A zone a file's stamps without one are read in, as given for the file.
struct StampZone {
    bool hasOffset = false;  // a fixed offset east of UTC
    int offsetSeconds = 0;
    int namedZone = 0;  // or a zone by name (see named_zones.h)
};

// Reads one stamp form at the start of `text`: the number of bytes it takes,
// 0 when the text does not start with that form.
using StampReader = std::size_t (*)(std::string_view text, StampFields& fields);

}  // namespace varrowby
