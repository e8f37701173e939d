#include "join/stamps/stamp_clock.h"

#include "join/stamps/stamp_text.h"

#include <cstring>
#include <ctime>

namespace varrowby {

namespace {
// Bytes after a stamp that a reader may look at to know where it ends (" +01:00").
constexpr std::size_t kLookAhead = 8;
}  // namespace

int YearTracker::yearOf(int month) {
    if (month_ != 0 && month_ - month >= 6) {
        ++year_;
    } else if (month_ != 0 && month - month_ >= 6) {
        return year_ - 1;
    }
    month_ = month;
    return year_;
}

int firstYearOfStamps(int lastMonth, int yearsCrossed, int changedYear, int changedMonth) {
    const int lastYear = lastMonth > changedMonth ? changedYear - 1 : changedYear;
    return lastYear - yearsCrossed;
}

std::optional<StampFields> StampClock::fieldsOf(std::string_view line) const {
    StampFields fields;
    if (!readAtField(line, field_, form_.read, fields)) return std::nullopt;
    return fields;
}

std::optional<LogInstant> StampClock::instantOf(std::string_view line) {
    const std::string_view text = field_ == 0 ? line : line.substr(fieldStart(line, field_));
    if (!haveLast_) {
    } else if (!minuteText_.empty()) {
        if (const std::optional<LogInstant> same = sameMinute(text)) return same;
    } else if (text.size() >= lastText_.size() &&
               std::memcmp(text.data(), lastText_.data(), lastText_.size()) == 0 &&
               (!lastTextEndsLine_ || text.size() == lastText_.size())) {
        return lastInstant_;  // the same stamp text as the line before
    }
    StampFields fields;
    std::size_t skipped = 0;
    const std::size_t taken = readAt(text, form_.read, fields, skipped);
    if (taken == 0) return std::nullopt;
    const LogInstant instant = this->instant(fields);
    haveLast_ = true;
    if (fields.secondsAt > 0) {
        const std::size_t secondsAt = skipped + fields.secondsAt;
        minuteText_.assign(text.data(), secondsAt);
        minuteSeconds_ = instant.seconds - fields.second;
        std::size_t fractionEnd = secondsAt + 2;
        StampFields ignored;
        stamps::fraction(text, fractionEnd, ignored);
        zoneText_.assign(text.data() + fractionEnd, taken - fractionEnd);
    } else {
        minuteText_.clear();
        rememberText(text, taken);
        lastInstant_ = instant;
    }
    return instant;
}

// A stamp of the same minute as the one before, with the same zone: only the
// seconds and the fraction to read. Nothing when in any doubt; the stamp is
// then read whole.
std::optional<LogInstant> StampClock::sameMinute(std::string_view text) const {
    const std::size_t n = minuteText_.size();
    if (text.size() < n + 2 || std::memcmp(text.data(), minuteText_.data(), n) != 0)
        return std::nullopt;
    const unsigned tens = static_cast<unsigned char>(text[n] - '0'),
                   ones = static_cast<unsigned char>(text[n + 1] - '0');
    if (tens > 6 || ones > 9) return std::nullopt;
    const int second = int(tens * 10 + ones);
    if (second > 60) return std::nullopt;
    std::size_t at = n + 2;
    StampFields fraction;
    stamps::fraction(text, at, fraction);
    const auto letterOrDigit = [&](std::size_t k) {
        return k < text.size() && (stamps::isDigit(text[k]) || stamps::isLetter(text[k]));
    };
    if (!zoneText_.empty()) {
        if (text.size() < at + zoneText_.size() ||
            std::memcmp(text.data() + at, zoneText_.data(), zoneText_.size()) != 0 ||
            letterOrDigit(at + zoneText_.size()))
            return std::nullopt;
    } else if (at < text.size()) {
        // Local time: nothing may follow that reads as a zone.
        const char c = text[at];
        if (stamps::isDigit(c) || c == 'Z' || c == '+' || c == '-') return std::nullopt;
        if (c == ' ' && at + 1 < text.size()) {
            const char d = text[at + 1];
            if (d == '+' || d == '-' || d == 'U' || d == 'G' || d == 'Z') return std::nullopt;
        }
    }
    return LogInstant{minuteSeconds_ + second, fraction.nanoseconds};
}

void StampClock::rememberText(std::string_view text, std::size_t taken) {
    const std::size_t kept = std::min(text.size(), taken + kLookAhead);
    lastText_.assign(text.data(), kept);
    lastTextEndsLine_ = kept == text.size();
}

void StampClock::restart(int firstYear) {
    years_ = YearTracker(firstYear);
    haveLast_ = false;
    minuteText_.clear();
}

LogInstant StampClock::instant(const StampFields& f) {
    if (f.isEpoch) return {f.epochSeconds, f.nanoseconds};
    const int year = f.year == StampFields::kNoYear ? years_.yearOf(f.month) : f.year;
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
            cachedOffset_ = utc == std::time_t(-1) ? 0 : minute * 60 - std::int64_t(utc);
        }
        offset = cachedOffset_;
    }
    return {minute * 60 + f.second - offset, f.nanoseconds};
}

}  // namespace varrowby
