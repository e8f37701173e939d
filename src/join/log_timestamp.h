#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varrowby {

// An instant in nanoseconds since 1970-01-01 00:00 UTC.
using LogInstant = std::int64_t;

// Reads the time at the start of a log file's entries. One per file: classic
// syslog stamps have no year, and the file's last change tells it.
class LogClock {
  public:
    // The local year and month of the file's last change.
    LogClock(int changedYear, int changedMonth)
        : changedYear_(changedYear), changedMonth_(changedMonth) {}

    // The first timestamp that starts in the first 64 bytes of a line, as an
    // instant; nothing when there is none. Recognised, whichever starts first:
    //   ISO 8601 / RFC 3339   2026-12-13T10:15:30.123+01:00 (T or one blank; a
    //                         fraction after "." or ","; Z, +hh:mm, +hhmm, -hh:mm,
    //                         -hhmm or no offset)
    //   classic syslog        Dec 13 10:15:30 (day padded with a blank or a zero),
    //                         in the year of the file's last change, or the year
    //                         before for a month later than that change's
    //   common web-server log [13/Dec/2026:10:15:30 +0100]
    // A time with an offset is taken in UTC; one without is local time.
    std::optional<LogInstant> find(std::string_view line);

  private:
    struct Fields {
        int year, month, day, hour, minute, second;
        std::int64_t nanoseconds = 0;
        std::optional<int> offsetSeconds;  // east of UTC; none for local time
    };
    std::optional<Fields> iso(std::string_view text, size_t at) const;
    std::optional<Fields> syslog(std::string_view text, size_t at) const;
    std::optional<Fields> webServer(std::string_view text, size_t at) const;
    LogInstant instant(const Fields& fields);

    int changedYear_;
    int changedMonth_;
    // Local time changes its offset from UTC rarely: the last minute converted
    // and its offset, since a log's lines come minute after minute.
    int cachedDate_ = -1;  // the last date converted to days, and its days
    std::int64_t cachedDays_ = 0;
    std::int64_t cachedMinute_ = INT64_MIN;
    std::int64_t cachedOffset_ = 0;
};

}  // namespace varrowby
