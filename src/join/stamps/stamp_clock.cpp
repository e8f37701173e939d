#include "join/stamps/stamp_clock.h"

#include "join/stamps/named_zones.h"
#include "join/stamps/offset_spans.h"
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace varrowby {

using stamps::charIs;

namespace {
// Bytes after a stamp that a reader may look at to know where it ends (" +01:00").
constexpr std::size_t kLookAhead = 8;
// The words after local-time stamps found not to be zones, kept to know them
// again: a log's levels (INFO, WARN, ERROR...) are few.
constexpr std::size_t kWordsKnownNotZones = 8;
constexpr std::size_t kLongestWordKnown = 16;

// The word of letters at `at`; empty where none stands there.
std::string_view wordAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && end - at <= kLongestWordKnown && stamps::isLetter(text[end])) ++end;
    return text.substr(at, end - at);
}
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

std::int64_t DayTracker::dayOf(int secondOfDay) {
    if (last_ >= 0 && secondOfDay < last_ - 12 * 3600) ++day_;
    last_ = secondOfDay;
    return day_;
}


std::size_t StampClock::read(std::string_view line, std::size_t at, StampFields& f) const {
    const std::size_t taken = readFrom(line, at, form_.read, f);
    if (taken && withYear_ && !f.isEpoch && f.year == StampFields::kNoYear) return 0;
    if (taken && yearLast_ && f.dateOrder == StampFields::DateOrder::GuessedYearFirst) {
        // Read year first by default; this file writes its year last.
        const int first = f.year % 100, second = f.month, third = f.day;
        f.year = third < 69 ? 2000 + third : 1900 + third;
        const bool dayFirst = dayFirst_.value_or(false);
        f.day = dayFirst ? first : second;
        f.month = dayFirst ? second : first;
        f.dateOrder = StampFields::DateOrder::Fixed;
        if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31) return 0;
    }
    if (taken && dayFirst_ &&
        ((f.dateOrder == StampFields::DateOrder::GuessedDayFirst && !*dayFirst_) ||
         (f.dateOrder == StampFields::DateOrder::GuessedMonthFirst && *dayFirst_)))
        std::swap(f.day, f.month);
    return taken;
}

std::optional<StampFields> StampClock::fieldsOf(std::string_view line) const {
    StampFields fields;
    if (!read(line, start(line), fields)) return std::nullopt;
    return fields;
}

LogInstant StampClock::instantAsWritten(std::string_view line) {
    const std::size_t at = start(line);
    if (at >= line.size()) return kNoStamp;
    const std::string_view text = line.substr(at);
    stampStart_ = at;
    LogInstant same;
    if (!haveLast_) {
    } else if (!minuteText_.empty()) {
        if (sameMinute(text, stampLength_, same)) return same;
    } else if (!secondText_.empty()) {
        if (sameSecond(text, stampLength_, same)) return same;
    } else if (countDigits_ != 0) {
        if (sameCountShape(text, stampLength_, same)) return same;
    } else if (text.size() >= lastText_.size() &&
               std::memcmp(text.data(), lastText_.data(), lastText_.size()) == 0 &&
               (!lastTextEndsLine_ || text.size() == lastText_.size())) {
        stampLength_ = lastTaken_;
        return lastInstant_;  // the same stamp text as the line before
    }
    StampFields fields;
    const std::size_t taken = read(line, at, fields);
    if (taken == 0) return kNoStamp;
    stampLength_ = form_.wholeLine ? 0 : taken;
    if (!fields.unknownZone.empty() && unknownZone_.empty() && !zone_)
        unknownZone_.assign(fields.unknownZone.data(), fields.unknownZone.size());
    const LogInstant instant = this->instant(fields);
    if (latest_ < instant) latest_ = instant;
    haveLast_ = true;
    countDigits_ = 0;
    if (fields.secondsAt > 0) {
        const std::size_t secondsAt = fields.secondsAt;
        secondText_.clear();
        minuteText_.assign(text.data(), secondsAt);
        minuteSeconds_ = instant.seconds - fields.second;
        std::size_t fractionEnd = secondsAt + 2;
        StampFields ignored;
        if (charIs(text, fractionEnd, ':') && fractionEnd + 1 < text.size() &&
            stamps::isDigit(text[fractionEnd + 1])) {
            ++fractionEnd;
            stamps::someDigits(text, fractionEnd, 1, 3);
        } else {
            stamps::fraction(text, fractionEnd, ignored);
        }
        zoneText_.assign(text.data() + fractionEnd, taken - fractionEnd);
        // Local time followed by a word that was read and is no zone (a
        // level): the next stamp of the minute followed by it is known fast.
        if (zoneText_.empty() && charIs(text, fractionEnd, ' ')) {
            const std::string_view word = wordAt(text, fractionEnd + 1);
            if (!word.empty() && word.size() <= kLongestWordKnown &&
                !stamps::isDigit(fractionEnd + 1 + word.size() < text.size()
                                     ? text[fractionEnd + 1 + word.size()]
                                     : ' ') &&
                wordsNotZones_.size() < kWordsKnownNotZones &&
                std::find(wordsNotZones_.begin(), wordsNotZones_.end(), word) ==
                    wordsNotZones_.end())
                wordsNotZones_.emplace_back(word);
        }
    } else if (fields.isEpoch && fields.fractionAt > 0) {
        minuteText_.clear();
        secondText_.assign(text.data(), fields.fractionAt);
        secondSeconds_ = instant.seconds;
        afterFraction_.reset();
        if (taken < text.size()) afterFraction_ = text[taken];
    } else if ((form_.name == kUnixTimeForm || form_.name == kUnixTimeColumnForm) &&
               fields.before != '(' && stamps::isDigit(text[0])) {
        minuteText_.clear();
        secondText_.clear();
        countDigits_ = taken;
    } else {
        minuteText_.clear();
        secondText_.clear();
        rememberText(text, taken);
        lastInstant_ = instant;
    }
    return instant;
}

// `word` stands whole at `at`: neither a letter nor a digit follows it.
[[gnu::always_inline]] inline bool wordStandsAt(std::string_view text, std::size_t at,
                                                std::string_view word) {
    const std::size_t end = at + word.size();
    return end <= text.size() && stamps::sameBytes(text.data() + at, word.data(), word.size()) &&
           (end == text.size() || !(stamps::isLetter(text[end]) || stamps::isDigit(text[end])));
}

// One of the words known to be no zone stands whole at `at` (neither a letter
// nor a digit follows it). The one found last is tried first: a log's lines
// mostly carry the level of the line before.
[[gnu::always_inline]] inline bool StampClock::followedByWordNotZone(std::string_view text,
                                                                    std::size_t at) const {
    if (lastWordNotZone_ < wordsNotZones_.size() &&
        wordStandsAt(text, at, wordsNotZones_[lastWordNotZone_]))
        return true;
    for (std::size_t k = 0; k < wordsNotZones_.size(); ++k)
        if (k != lastWordNotZone_ && wordStandsAt(text, at, wordsNotZones_[k])) {
            lastWordNotZone_ = k;
            return true;
        }
    return false;
}

// A count of the same second as the one before: only the fraction to read.
[[gnu::always_inline]] inline bool StampClock::sameSecond(std::string_view text,
                                                         std::size_t& taken,
                                                         LogInstant& instant) const {
    const std::size_t n = secondText_.size();
    if (text.size() <= n || !stamps::sameBytes(text.data(), secondText_.data(), n) ||
        !stamps::isDigit(text[n]))
        return false;
    std::size_t at = n;
    int digitCount = 0;
    const std::int32_t nanoseconds = stamps::fractionNanoseconds(text, at, digitCount);
    if (afterFraction_ ? (at >= text.size() || text[at] != *afterFraction_) : at != text.size())
        return false;
    taken = form_.wholeLine ? 0 : at;
    instant = {secondSeconds_, nanoseconds};
    return true;
}

// A whole count with as many digits as the one before: read as the count
// reader would, without trying the file's other shapes.
[[gnu::always_inline]] inline bool StampClock::sameCountShape(std::string_view text,
                                                             std::size_t& taken,
                                                             LogInstant& instant) const {
    const std::size_t n = countDigits_;
    if (text.size() < n) return false;
    std::int64_t value = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned digit = static_cast<unsigned char>(text[k] - '0');
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    // Anything but a blank or the line's end after it (a fraction, a longer
    // number, punctuation): read whole.
    if (n < text.size() && text[n] != ' ' && text[n] != '\t') return false;
    // Constant divisors: a division by a value known only at run time costs
    // more than the rest of the line.
    std::int64_t seconds = value;
    std::int32_t nanoseconds = 0;
    if (n == 13) {
        seconds = value / 1000;
        nanoseconds = std::int32_t(value % 1000) * 1000000;
    } else if (n == 16) {
        seconds = value / 1000000;
        nanoseconds = std::int32_t(value % 1000000) * 1000;
    } else if (n == 19) {
        seconds = value / 1000000000;
        nanoseconds = std::int32_t(value % 1000000000);
    }
    if (seconds < stamps::kYear2000 || seconds >= stamps::kYear2100) return false;
    taken = n;
    instant = {seconds, nanoseconds};
    return true;
}

// A stamp of the same minute as the one before, with the same zone: only the
// seconds and the fraction to read. Nothing when in any doubt; the stamp is
// then read whole.
[[gnu::always_inline]] inline bool StampClock::sameMinute(std::string_view text,
                                                         std::size_t& taken,
                                                         LogInstant& instant) const {
    const std::size_t n = minuteText_.size();
    if (text.size() < n + 2 || !stamps::sameBytes(text.data(), minuteText_.data(), n))
        return false;
    const unsigned tens = static_cast<unsigned char>(text[n] - '0'),
                   ones = static_cast<unsigned char>(text[n + 1] - '0');
    if (tens > 6 || ones > 9) return false;
    const int second = int(tens * 10 + ones);
    if (second > 60) return false;
    std::size_t at = n + 2;
    std::int32_t nanoseconds = 0;
    int digitCount = 0;
    if (at + 1 < text.size() && stamps::isDigit(text[at + 1])) {
        if (text[at] == '.' || text[at] == ',') {
            ++at;
            nanoseconds = stamps::fractionNanoseconds(text, at, digitCount);
        } else if (text[at] == ':') {  // milliseconds after a colon
            ++at;
            nanoseconds = stamps::someDigits(text, at, 1, 3) * 1000000;
        }
    }
    const auto letterOrDigit = [&](std::size_t k) {
        return k < text.size() && (stamps::isDigit(text[k]) || stamps::isLetter(text[k]));
    };
    if (!zoneText_.empty()) {
        if (text.size() < at + zoneText_.size() ||
            !stamps::sameBytes(text.data() + at, zoneText_.data(), zoneText_.size()) ||
            letterOrDigit(at + zoneText_.size()))
            return false;
    } else if (at < text.size()) {
        // Local time: nothing may follow that reads as a zone.
        const char c = text[at];
        if (stamps::isDigit(c) || c == 'Z' || c == '+' || c == '-') return false;
        if (c == ' ' && at + 1 < text.size()) {
            // An offset, a zone's name or AM/PM: read whole, but for a word
            // already found to be none.
            const char d = text[at + 1];
            if (d == '+' || d == '-') return false;
            if (((d >= 'A' && d <= 'Z') || d == 'a' || d == 'p') && !followedByWordNotZone(text, at + 1))
                return false;
        }
    }
    taken = form_.wholeLine ? 0 : at + zoneText_.size();
    instant = {minuteSeconds_ + second, nanoseconds};
    return true;
}

void StampClock::rememberText(std::string_view text, std::size_t taken) {
    lastTaken_ = form_.wholeLine ? 0 : taken;
    const std::size_t kept = std::min(text.size(), taken + kLookAhead);
    lastText_.assign(text.data(), kept);
    lastTextEndsLine_ = kept == text.size();
}

void StampClock::restart(int firstYear, std::int64_t firstDay) {
    years_ = YearTracker(firstYear);
    days_ = DayTracker(firstDay);
    haveLast_ = false;
    latest_ = kBeforeEveryTime;
    minuteText_.clear();
    secondText_.clear();
    countDigits_ = 0;
}

namespace {

std::int64_t localOffsetAt(std::int64_t utc) {
    return stamps::zoneOffsetAt(0, utc);
}

// The offsets a local time can have: the earlier instant's and the later
// one's, which differ only in the hour repeated when summer time ends.
template <class OffsetAt>
void offsetsOf(std::int64_t localSeconds, const OffsetAt& offsetAt, std::int64_t& early,
               std::int64_t& late) {
    const std::int64_t before = offsetAt(localSeconds - 86400),
                       after = offsetAt(localSeconds + 86400);
    bool found = false;
    for (const std::int64_t offset : {before, after}) {
        if (offsetAt(localSeconds - offset) != offset) continue;
        if (!found || offset > early) early = offset;  // a larger offset: an earlier instant
        if (!found || offset < late) late = offset;
        found = true;
    }
    if (!found) early = late = offsetAt(localSeconds - before);  // skipped in spring
}

}  // namespace

std::int64_t StampClock::localOffset(std::int64_t minute, int namedZone,
                                     std::int64_t localSeconds) {
    if (minute != cachedMinute_ || namedZone != cachedZone_) {
        cachedMinute_ = minute;
        cachedZone_ = namedZone;
        const std::int64_t local = minute * 60;
        // Inside a span of one offset (most of the year) a minute costs a
        // comparison; the span is looked up among those the run has learned,
        // and only where none holds are the offsets found anew.
        if (spanZone_ != namedZone || !span_.holds(local)) {
            if (const std::optional<stamps::OffsetSpan> known =
                    stamps::knownOffsetSpan(namedZone, local)) {
                span_ = *known;
                spanZone_ = namedZone;
            }
        }
        if (spanZone_ == namedZone && span_.holds(local)) {
            cachedEarly_ = cachedLate_ = span_.offset;
        } else {
            if (namedZone)
                stamps::namedZoneOffsets(namedZone, local, cachedEarly_, cachedLate_);
            else
                offsetsOf(local, localOffsetAt, cachedEarly_, cachedLate_);
            if (cachedEarly_ == cachedLate_) {
                if (const std::optional<stamps::OffsetSpan> learned =
                        stamps::learnOffsetSpan(namedZone, local, cachedEarly_)) {
                    span_ = *learned;
                    spanZone_ = namedZone;
                }
            }
        }
    }
    // In the hour repeated when summer time ends, a stamp that steps back
    // from the latest one is on the second pass.
    if (cachedEarly_ != cachedLate_ && latest_.seconds != kBeforeEveryTime.seconds &&
        localSeconds - cachedEarly_ < latest_.seconds - 1)
        return cachedLate_;
    return cachedEarly_;
}

LogInstant StampClock::instant(const StampFields& f) {
    if (f.isEpoch) return {f.epochSeconds, f.nanoseconds};
    if (f.timeOnly) {
        cachedDate_ = -1;
        cachedDays_ = days_.dayOf(f.hour * 3600 + f.minute * 60 + f.second);
    } else {
        const int year = f.year == StampFields::kNoYear ? years_.yearOf(f.month) : f.year;
        const std::int64_t date = (std::int64_t(year) * 16 + f.month) * 32 + f.day;
        if (date != cachedDate_) {
            cachedDate_ = date;
            cachedDays_ = daysFromCivil(year, f.month, f.day);
        }
    }
    const std::int64_t minute = (cachedDays_ * 24 + f.hour) * 60 + f.minute;
    const std::int64_t localSeconds = minute * 60 + f.second;
    std::int64_t offset = 0;
    if (f.hasOffset)
        offset = f.offsetSeconds;
    else if (f.namedZone || !zone_)
        offset = localOffset(minute, f.namedZone, localSeconds);
    else if (zone_->hasOffset)  // the file's own zone, given for it
        offset = zone_->offsetSeconds;
    else
        offset = localOffset(minute, zone_->namedZone, localSeconds);
    return {localSeconds - offset, f.nanoseconds};
}

}  // namespace varrowby
