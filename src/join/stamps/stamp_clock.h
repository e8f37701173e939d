#pragma once

#include "join/stamps/log_instant.h"
#include "join/stamps/offset_spans.h"
#include "join/stamps/stamp_forms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varrowby {

// Gives years to stamps that have none, line after line: a month that goes
// back (December to January) moves to the next year; one far ahead of the
// months so far (a late December line after January began) is of the year before.
class YearTracker {
  public:
    explicit YearTracker(int firstYear = 0) : year_(firstYear) {}
    int yearOf(int month);
    int year() const { return year_; }    // of the latest month
    int month() const { return month_; }  // the latest month, 0 before any

  private:
    int year_;
    int month_ = 0;
};

// The first year of a file's yearless stamps: its last month falls in the year
// of its last change, or the year before when that month is later than the
// change's; `yearsCrossed` counts the turns of the year from first to last.
int firstYearOfStamps(int lastMonth, int yearsCrossed, int changedYear, int changedMonth);

// Gives dates to times of day written without one, line after line: a time
// more than twelve hours before the one before it is on the next day.
class DayTracker {
  public:
    explicit DayTracker(std::int64_t firstDay = 0) : day_(firstDay) {}
    std::int64_t dayOf(int secondOfDay);
    std::int64_t day() const { return day_; }

  private:
    std::int64_t day_;
    int last_ = -1;
};

// Reads a file's stamps with its learned form at its learned place and turns
// them into instants. One per file.
class StampClock {
  public:
    StampClock(StampFormInUse form, int field, int token = 0)
        : form_(std::move(form)), field_(field), token_(token) {}

    // The fields of the stamp at the place of `line`; nothing for a line that
    // has none there (a continuation of the entry above).
    std::optional<StampFields> fieldsOf(std::string_view line) const;

    // The instant of the stamp at the place of `line`. A line whose stamp text
    // is the line before's gives its instant again without reading it.
    std::optional<LogInstant> instantOf(std::string_view line) {
        const LogInstant instant = instantAsWritten(line);
        if (instant.nanoseconds < 0) return std::nullopt;
        if (shift_ == 0) return instant;
        return shifted(instant, shift_);
    }

    // Starts the file's lines again; yearless stamps begin in `firstYear`,
    // times of day on `firstDay` (days since 1970).
    void restart(int firstYear, std::int64_t firstDay = 0);
    // What was learned of the file's stamps: how its numeric dates that could
    // be read either way round are read, and whether they carry a year. At the
    // place, a stamp of another shape counts too (a file that changes its
    // date's shape midway), but not one with less in it than the file's.
    void setLearned(std::optional<bool> dayFirst, bool withYear, bool yearLast = false) {
        dayFirst_ = dayFirst;
        withYear_ = withYear;
        yearLast_ = yearLast;
    }
    // Where the stamp last read stands in its line: its first byte and its
    // length (0 for a stamp found in a structured line).
    std::size_t stampStart() const { return stampStart_; }
    std::size_t stampLength() const { return stampLength_; }
    // The first zone name read as local time because it is not known.
    const std::string& unknownZone() const { return unknownZone_; }
    // The zone the file's stamps without one are read in, rather than local
    // time; and how far every instant is moved (a clock known to be off).
    void setZone(std::optional<StampZone> zone) { zone_ = zone; }
    void setShift(std::int64_t nanoseconds) { shift_ = nanoseconds; }

  private:
    // The instant, or one with negative nanoseconds for a line without a
    // stamp: two registers back rather than an optional in memory, which the
    // caller would read back before the callee's bytes reached it.
    LogInstant instantAsWritten(std::string_view line);
    static constexpr LogInstant kNoStamp{0, -1};
    std::size_t start(std::string_view line) const {
        if (field_ == 0 && token_ == 0) return 0;
        return form_.wholeLine ? 0 : placeStart(line, field_, token_);
    }
    std::size_t read(std::string_view line, std::size_t at, StampFields& fields) const;
    LogInstant instant(const StampFields& fields);
    std::int64_t localOffset(std::int64_t minute, int namedZone, std::int64_t localSeconds);
    void rememberText(std::string_view text, std::size_t taken);
    bool followedByWordNotZone(std::string_view text, std::size_t at) const;
    // The fast paths give the instant through `instant` rather than an
    // optional: one built in memory and copied whole stalls the line's read.
    bool sameMinute(std::string_view text, std::size_t& taken, LogInstant& instant) const;
    bool sameSecond(std::string_view text, std::size_t& taken, LogInstant& instant) const;
    bool sameCountShape(std::string_view text, std::size_t& taken, LogInstant& instant) const;

    StampFormInUse form_;
    int field_;
    int token_;
    std::optional<bool> dayFirst_;
    std::optional<StampZone> zone_;
    std::int64_t shift_ = 0;
    bool withYear_ = false;
    bool yearLast_ = false;  // two-digit dates read year last (see StampFields::yearLast)
    std::string unknownZone_;
    YearTracker years_;
    DayTracker days_;
    // The last stamp's text with the bytes after it that a reader may look
    // at, and its instant.
    std::string lastText_;
    std::size_t lastTaken_ = 0;
    std::size_t stampStart_ = 0, stampLength_ = 0;
    bool lastTextEndsLine_ = false;
    LogInstant lastInstant_;
    bool haveLast_ = false;
    // The latest instant given, for the hour repeated when summer time ends.
    LogInstant latest_ = kBeforeEveryTime;
    // The last stamp's text before its seconds, and the instant of its minute
    // with the zone that followed.
    std::string minuteText_;
    std::int64_t minuteSeconds_ = 0;
    std::string zoneText_;  // as written after the seconds and fraction
    std::vector<std::string> wordsNotZones_;
    mutable std::size_t lastWordNotZone_ = 0;  // the one found last
    // A count of seconds: its text up to the fraction, and the byte after the
    // fraction (the line's end: none).
    std::string secondText_;
    std::int64_t secondSeconds_ = 0;
    std::optional<char> afterFraction_;
    // A whole count (seconds, milliseconds...): its number of digits, none
    // while the last stamp was not one.
    std::size_t countDigits_ = 0;
    // Local time changes its offset from UTC rarely: the last date and minute
    // converted, since a log's lines come minute after minute.
    std::int64_t cachedDate_ = -1;
    std::int64_t cachedDays_ = 0;
    std::int64_t cachedMinute_ = INT64_MIN;
    int cachedZone_ = 0;
    std::int64_t cachedEarly_ = 0, cachedLate_ = 0;
    // The span of one offset the last local minute fell in, and its zone (-1: none yet).
    stamps::OffsetSpan span_;
    int spanZone_ = -1;
};

}  // namespace varrowby
