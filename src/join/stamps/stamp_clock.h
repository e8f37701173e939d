#pragma once

#include "join/stamps/log_instant.h"
#include "join/stamps/stamp_forms.h"

#include <cstdint>
#include <optional>
#include <string>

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

// Reads a file's stamps with its learned form at its learned place and turns
// them into instants. One per file.
class StampClock {
  public:
    StampClock(StampFormInUse form, int field) : form_(std::move(form)), field_(field) {}

    // The fields of the stamp at the place of `line`; nothing for a line that
    // has none there (a continuation of the entry above).
    std::optional<StampFields> fieldsOf(std::string_view line) const;

    // The instant of the stamp at the place of `line`. A line whose stamp text
    // is the line before's gives its instant again without reading it.
    std::optional<LogInstant> instantOf(std::string_view line);

    // Starts the file's lines again; yearless stamps begin in `firstYear`.
    void restart(int firstYear);

  private:
    LogInstant instant(const StampFields& fields);
    void rememberText(std::string_view text, std::size_t taken);
    std::optional<LogInstant> sameMinute(std::string_view text) const;

    StampFormInUse form_;
    int field_;
    YearTracker years_;
    // The last stamp's text with the bytes after it that a reader may look
    // at, and its instant.
    std::string lastText_;
    bool lastTextEndsLine_ = false;
    LogInstant lastInstant_;
    bool haveLast_ = false;
    // The last stamp's text before its seconds, and the instant of its minute
    // with the zone that followed.
    std::string minuteText_;
    std::int64_t minuteSeconds_ = 0;
    std::string zoneText_;  // as written after the seconds and fraction
    // Local time changes its offset from UTC rarely: the last date and minute
    // converted, since a log's lines come minute after minute.
    std::int64_t cachedDate_ = -1;
    std::int64_t cachedDays_ = 0;
    std::int64_t cachedMinute_ = INT64_MIN;
    std::int64_t cachedOffset_ = 0;
};

}  // namespace varrowby
