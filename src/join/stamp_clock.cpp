/*
 * Turns the stamp in a line into a LogInstant. Fields are read at the configured field, and a
 * yearless stamp gets its year from a YearTracker that follows month changes. A local time gets
 * the offset that mktime finds for that minute. The last stamp text, the last date and the last
 * local minute are cached, so runs of lines with the same stamp skip parsing and calendar work.
 * restart resets the year and drops the cached text.
 */
#include "join/stamp_clock.h"

#include <cstring>
#include <ctime>

namespace varrowby {

namespace {
// Bytes after a stamp that a reader may look at to know where it ends (" +01:00").
constexpr std::size_t kLookAhead = 8;
}  // namespace

int YearTracker::yearOf(int month) {
    // A month falling by six or more means the year turned: after 12, month 1 moves to the next
    // year. A month rising by six or more (1, then 12) is a late line from before the turn; it
    // gets the previous year and leaves the tracker as it was.
    if (month_ != 0 && month_ - month >= 6) {
        ++year_;
    } else if (month_ != 0 && month - month_ >= 6) {
        return year_ - 1;
    }
    month_ = month;
    return year_;
}

int firstYearOfStamps(int lastMonth, int yearsCrossed, int changedYear, int changedMonth) {
    // The last stamps cannot be later than the file's change. With the last month 12 and a change
    // in March of year Y, the last stamps are from Y-1, and the first from yearsCrossed years
    // before that.
    const int lastYear = lastMonth > changedMonth ? changedYear - 1 : changedYear;
    return lastYear - yearsCrossed;
}

std::optional<StampFields> StampClock::fieldsOf(std::string_view line) const {
    StampFields fields;
    if (!readAtField(line, field_, form_.read, fields)) return std::nullopt;
    return fields;
}

std::optional<LogInstant> StampClock::instantOf(std::string_view line) {
    const std::size_t start = fieldStart(line, field_);
    if (start >= line.size()) return std::nullopt;
    const std::string_view text = line.substr(start);
    // The cached stamp text includes up to 8 bytes after the stamp. A line that begins with that
    // text has the same stamp. If the cached text reached the end of its line, the new text must
    // end there too, so that a longer tail such as an added offset is not taken for the same
    // stamp.
    if (haveLast_ && text.size() >= lastText_.size() &&
        std::memcmp(text.data(), lastText_.data(), lastText_.size()) == 0 &&
        (!lastTextEndsLine_ || text.size() == lastText_.size()))
        return lastInstant_;
    StampFields fields;
    const std::size_t taken = readAtField(line, field_, form_.read, fields);
    if (taken == 0) return std::nullopt;
    // Keeping the look-ahead bytes makes a differing suffix (" +01:00" against " +02:00") miss the
    // cache.
    const std::size_t kept = std::min(text.size(), taken + kLookAhead);
    lastText_.assign(text.data(), kept);
    lastTextEndsLine_ = kept == text.size();
    lastInstant_ = instant(fields);
    haveLast_ = true;
    return lastInstant_;
}

void StampClock::restart(int firstYear) {
    years_ = YearTracker(firstYear);
    haveLast_ = false;
}

LogInstant StampClock::instant(const StampFields& f) {
    if (f.isEpoch) return {f.epochSeconds, f.nanoseconds};
    const int year = f.year == StampFields::kNoYear ? years_.yearOf(f.month) : f.year;
    // Packs year, month and day into one key (month below 16, day below 32) to compare with the
    // cached date without recomputing the day count.
    const std::int64_t date = (std::int64_t(year) * 16 + f.month) * 32 + f.day;
    if (date != cachedDate_) {
        cachedDate_ = date;
        cachedDays_ = daysFromCivil(year, f.month, f.day);
    }
    const std::int64_t minute = (cachedDays_ * 24 + f.hour) * 60 + f.minute;
    std::int64_t offset = f.offsetSeconds;
    if (!f.hasOffset) {
        if (minute != cachedMinute_) {
            std::tm local{};
            local.tm_year = year - 1900;
            local.tm_mon = f.month - 1;
            local.tm_mday = f.day;
            local.tm_hour = f.hour;
            local.tm_min = f.minute;
            local.tm_isdst = -1;  // as the zone's rules say for that day
            const std::time_t utc = std::mktime(&local);
            cachedMinute_ = minute;
            // The offset is the local minute read as UTC minus what mktime returns. Twelve o'clock
            // local at UTC+2 gives mktime ten o'clock UTC, so the offset is 7200. When mktime
            // fails, the offset is 0 and the time is read as UTC.
            cachedOffset_ = utc == std::time_t(-1) ? 0 : minute * 60 - std::int64_t(utc);
        }
        offset = cachedOffset_;
    }
    // Subtracting the offset turns local seconds into seconds since the epoch in UTC; the
    // nanoseconds pass through.
    return {minute * 60 + f.second - offset, f.nanoseconds};
}

}  // namespace varrowby
