#include "join/stamps/stamp_learner.h"

#include "join/stamps/log_instant.h"
#include "join/stamps/stamp_text.h"

#include <algorithm>
#include <bit>

namespace varrowby {

namespace {
constexpr int kSampleLines = 1000;
// With this many stamped lines and one place carried by every one of them while
// no other comes near, the sample is decided early.
constexpr int kClearLeadLines = 100;
constexpr qint64 kSampleBytes = qint64(1) << 20;
constexpr qint64 kLongestPreamble = qint64(16) << 20;
// A stamp stands among the first fields, near the start of the line.
constexpr int kFieldsSearched = 12;
constexpr std::size_t kBytesSearched = 128;
// Instants may step back this much and still run forward (stamps of one
// second written by several threads).
constexpr std::int64_t kSlackSeconds = 1;

using Order = StampFields::DateOrder;
}  // namespace

void StampLearner::offer(std::string_view line, qint64 bytes) {
    ++lineNumber_;
    if (stampSeen_) {
        ++linesSinceStamp_;
        bytesSinceStamp_ += bytes;
    } else {
        bytesBeforeStamp_ += bytes;
    }
    bool stamped = false;
    const auto found = [&](StampPlace place, std::size_t offset, const StampFields& fields) {
        Candidate* c = nullptr;
        for (Candidate& known : candidates_)
            if (known.place.form == place.form && known.place.field == place.field &&
                known.place.token == place.token)
                c = &known;
        if (!c) {
            c = &candidates_.emplace_back();
            c->place = place;
            c->firstOffset = offset;
        }
        count(*c, fields);
        stamped = true;
    };
    StampFields fields;  // what each reader found, cleared by readFrom()
    for (int form = 0; form < int(forms_.size()); ++form) {
        if (!forms_[size_t(form)].wholeLine) continue;
        if (const std::size_t taken = readFrom(line, 0, forms_[size_t(form)].read, fields))
            found({form, 0, 0}, taken, fields);
    }
    // The first fields that start in the line's head, and within a field its
    // starts after brackets and the like, in one pass. What a stamp covers is
    // not looked at again.
    std::size_t covered = 0;
    std::size_t nextField = 0;
    for (int field = 0; field < kFieldsSearched && nextField < line.size() &&
                        nextField < kBytesSearched;
         ++field) {
        std::size_t starts[kStartsPerField];
        const int startCount =
            startsInField(line, nextField, starts, kStartsPerField, &nextField);
        for (int token = 0; token < startCount; ++token) {
            if (starts[token] < covered) continue;
            const char first = line[starts[token]];
            const bool fieldOfDigits = token == 0 && stamps::isDigit(first);
            const auto tryForm = [&](int form) {
                const StampFormInUse& use = forms_[size_t(form)];
                if (use.digitFieldOnly && !fieldOfDigits) return;
                const std::size_t taken = readFrom(line, starts[token], use.read, fields);
                if (!taken) return;
                found({form, field, token}, starts[token], fields);
                covered = std::max(covered, starts[token] + taken);
            };
            for (std::uint64_t tried = formsStartingWith(first); tried != 0; tried &= tried - 1)
                tryForm(std::countr_zero(tried));
            for (int form = kFormsByByte; form < int(forms_.size()); ++form)
                if (triedAt(forms_[size_t(form)], first)) tryForm(form);
        }
    }
    if (stamped) {
        ++stampedLines_;
        if (!stampSeen_) {
            stampSeen_ = true;
            linesSinceStamp_ = 1;
            bytesSinceStamp_ = bytes;
        }
    }
}

// Whether `use` is tried at a place that starts with `c`: a form that reads
// a whole line is tried once per line, not at its places.
bool StampLearner::triedAt(const StampFormInUse& use, char c) {
    return !use.wholeLine && (!use.mayStartWith || use.mayStartWith(c));
}

void StampLearner::learnFormsStartingWith(char c) {
    const auto byte = static_cast<unsigned char>(c);
    byteSeen_[byte / 64] |= std::uint64_t(1) << (byte % 64);
    std::uint64_t forms = 0;
    for (int form = 0; form < int(forms_.size()) && form < kFormsByByte; ++form)
        if (triedAt(forms_[size_t(form)], c)) forms |= std::uint64_t(1) << form;
    formsByByte_[byte] = forms;
}

void StampLearner::count(Candidate& c, const StampFields& fields) {
    // A place's stamps carry a year or not as its first one does; one with
    // less at that place is message text (as the clock reads it too).
    const bool yearless = fields.year == StampFields::kNoYear && !fields.isEpoch;
    if (c.lines == 0) {
        c.yearless = yearless;
        c.timeOnly = fields.timeOnly;
    } else if (yearless && !c.yearless) {
        return;
    }
    ++c.lines;
    if (fields.yearLast) c.sawYearLast = true;
    if (!fields.isEpoch && !fields.hasOffset) c.absolute = false;
    if (c.lines > 1 && (fields.epochSeconds != c.lastEpochSeconds ||
                        fields.nanoseconds != c.lastNanoseconds))
        c.varies = true;
    c.lastEpochSeconds = fields.epochSeconds;
    c.lastNanoseconds = fields.nanoseconds;
    c.fractionDigits = std::max(c.fractionDigits, fields.fractionDigits);
    switch (fields.dateOrder) {
        case Order::DayFirst: c.sawDayFirst = true; break;
        case Order::MonthFirst: c.sawMonthFirst = true; break;
        case Order::GuessedDayFirst: c.sawGuessDayFirst = true; break;
        case Order::GuessedMonthFirst: c.sawGuessMonthFirst = true; break;
        case Order::GuessedYearFirst: c.sawGuessYearFirst = true; break;
        case Order::Fixed: break;
    }
    const std::int64_t seconds = roughSeconds(c, fields);
    if (!c.seconds.empty() && seconds < c.lastSeconds - kSlackSeconds) c.backwards = true;
    c.lastSeconds = seconds;
    if (c.seconds.size() < std::size_t(kSampleLines)) c.seconds.emplace_back(lineNumber_, seconds);
}

// The instant near enough to tell the order of a file's stamps: local time
// read as UTC, years of yearless stamps counted on from 2000.
std::int64_t StampLearner::roughSeconds(Candidate& c, const StampFields& f) const {
    if (f.isEpoch) return f.epochSeconds;
    const std::int64_t ofDay = f.hour * 3600 + f.minute * 60 + f.second;
    if (f.timeOnly) {
        const std::int64_t seconds = ofDay + c.dayShift;
        if (!c.seconds.empty() && seconds < c.lastSeconds - 12 * 3600) {  // past midnight
            c.dayShift += 86400;
            return seconds + 86400;
        }
        return seconds;
    }
    int year = f.year;
    if (year == StampFields::kNoYear) {
        if (c.lastMonth != 0 && c.lastMonth - f.month >= 6) ++c.year;
        c.lastMonth = f.month;
        year = c.year;
    }
    return daysFromCivil(year, f.month, f.day) * 86400 + ofDay - f.offsetSeconds;
}

bool StampLearner::decided() const {
    if (!stampSeen_) return bytesBeforeStamp_ >= kLongestPreamble;
    return linesSinceStamp_ >= kSampleLines || bytesSinceStamp_ >= kSampleBytes || clearLead();
}

// Every stamped line so far carries the leading places, and every other place
// is on at most half of them: more lines will not change the choice.
bool StampLearner::clearLead() const {
    if (stampedLines_ < kClearLeadLines) return false;
    for (const Candidate& c : candidates_)
        if (c.lines != stampedLines_ && c.lines * 2 > stampedLines_) return false;
    return true;
}

const StampLearner::Candidate* StampLearner::firstChoice() const {
    // Places carried by nearly every stamped line compete; a date that only
    // some messages hold does not. Places whose instants run forward come
    // first (when at least half the stamped lines carry them): among them, and
    // only when there are none among all.
    int most = 0, mostForward = 0;
    for (const Candidate& c : candidates_) {
        if (!proven(c)) continue;
        most = std::max(most, c.lines);
        if (!c.backwards) mostForward = std::max(mostForward, c.lines);
    }
    const Candidate* first = nullptr;
    const Candidate* firstForward = nullptr;
    for (const Candidate& c : candidates_) {
        if (!proven(c)) continue;
        if (!c.backwards && c.lines * 10 >= mostForward * 9 && c.lines * 2 >= most &&
            (!firstForward || earlier(c, *firstForward)))
            firstForward = &c;
        if (c.lines * 10 >= most * 9 && (!first || earlier(c, *first))) first = &c;
    }
    return firstForward ? firstForward : first;
}

// A JSON line's own time member comes before any stamp quoted inside one of
// its values (a relayed message's), wherever that stands.
bool StampLearner::structured(const Candidate& c) const {
    return forms_[size_t(c.place.form)].wholeLine &&
           forms_[size_t(c.place.form)].name == kJsonMemberForm;
}

bool StampLearner::earlier(const Candidate& a, const Candidate& b) const {
    if (structured(a) != structured(b)) return structured(a);
    return a.firstOffset != b.firstOffset ? a.firstOffset < b.firstOffset
                                          : a.place.form < b.place.form;
}

// A number further on the line is a stamp only as a column: on nearly every
// line, in the years a count since 1970 may stand for, changing and never
// going back. A thread id, a count of bytes or a number in a message does not
// run so.
bool StampLearner::proven(const Candidate& c) const {
    return forms_[size_t(c.place.form)].name != kUnixTimeColumnForm ||
           (!c.backwards && c.varies);
}

// How far apart two places' instants are on every line both carry, where
// that is the same whole number of quarter-hours (within a day of each other
// where either has no year); nothing where they tell different instants.
std::optional<std::int64_t> StampLearner::zoneApart(const Candidate& a, const Candidate& b) {
    const bool dayOnly = a.yearless || a.timeOnly || b.yearless || b.timeOnly;
    std::optional<std::int64_t> zone;
    int both = 0;
    std::size_t k = 0;
    for (const auto& [line, seconds] : a.seconds) {
        while (k < b.seconds.size() && b.seconds[k].first < line) ++k;
        if (k >= b.seconds.size() || b.seconds[k].first != line) continue;
        std::int64_t apart = b.seconds[k].second - seconds;
        if (dayOnly) apart = ((apart % 86400) + 86400 + 43200) % 86400 - 43200;
        if (apart % 900 != 0 || apart > 14 * 3600 || apart < -14 * 3600) return std::nullopt;
        if (zone && *zone != apart) return std::nullopt;
        zone = apart;
        ++both;
    }
    if (both < 2) return std::nullopt;
    return zone;
}

// Two stamps on every line: one that is absolute (a count since 1970, or
// with a zone) is the line's instant before one in local time, and one with a
// year before one without, where they tell the same instant.
const StampLearner::Candidate* StampLearner::surer(const Candidate* first) const {
    const auto sureness = [](const Candidate* c) {
        return c->absolute ? 2 : c->yearless || c->timeOnly ? 0 : 1;
    };
    const Candidate* chosen = first;
    for (const Candidate& c : candidates_) {
        if (c.lines * 10 < first->lines * 9 || !proven(c) || c.backwards ||
            sureness(&c) <= sureness(chosen) || !zoneApart(*first, c))
            continue;
        chosen = &c;
    }
    return chosen;
}

std::optional<int> StampLearner::zoneOfLocalStamps() const {
    const Candidate* first = firstChoice();
    if (!first || first->absolute) return std::nullopt;
    const Candidate* chosen = surer(first);
    if (chosen == first || !chosen->absolute) return std::nullopt;
    const std::optional<std::int64_t> apart = zoneApart(*first, *chosen);
    if (!apart) return std::nullopt;
    return int(-*apart);
}

const StampLearner::Candidate* StampLearner::best() const {
    const Candidate* first = firstChoice();
    if (!first) return nullptr;
    const Candidate* chosen = surer(first);
    // A finer stamp later on the line that runs forward and agrees with the
    // chosen one to the second, wherever both stand.
    const Candidate* finer = chosen;
    for (const Candidate& c : candidates_) {
        if (c.lines * 10 < chosen->lines * 9 || c.backwards || !proven(c) ||
            c.fractionDigits <= finer->fractionDigits ||
            !earlier(*chosen, c))
            continue;
        // Where either has no year, their years are not known alike: the
        // time of day must agree.
        const bool dayOnly = c.yearless || c.timeOnly || chosen->yearless || chosen->timeOnly;
        bool agrees = true;
        std::size_t k = 0;
        for (const auto& [line, seconds] : c.seconds) {
            while (k < chosen->seconds.size() && chosen->seconds[k].first < line) ++k;
            if (k >= chosen->seconds.size() || chosen->seconds[k].first != line) continue;
            const std::int64_t apart = chosen->seconds[k].second - seconds;
            if (dayOnly ? apart % 86400 != 0 : apart != 0) agrees = false;
        }
        if (agrees) finer = &c;
    }
    return finer;
}

std::optional<StampPlace> StampLearner::result() const {
    if (const Candidate* c = best()) return c->place;
    return std::nullopt;
}

bool StampLearner::yearless() const {
    const Candidate* c = best();
    return c && c->yearless && !c->timeOnly;
}

bool StampLearner::withYear() const {
    const Candidate* c = best();
    return c && !c->yearless && !c->timeOnly;
}

bool StampLearner::timeOnly() const {
    const Candidate* c = best();
    return c && c->timeOnly;
}

std::optional<bool> StampLearner::dayFirst() const {
    const Candidate* c = best();
    if (!c) return std::nullopt;
    if (c->sawDayFirst != c->sawMonthFirst) return c->sawDayFirst;
    if (c->sawGuessDayFirst) return true;
    if (c->sawGuessMonthFirst) return false;
    return std::nullopt;
}

bool StampLearner::yearFirstGuessed() const {
    const Candidate* c = best();
    return c && c->sawGuessYearFirst && !c->sawYearLast;
}

bool StampLearner::yearLast() const {
    const Candidate* c = best();
    return c && c->sawYearLast;
}

bool StampLearner::dateOrderGuessed() const {
    const Candidate* c = best();
    return c && !c->sawDayFirst && !c->sawMonthFirst &&
           (c->sawGuessDayFirst || c->sawGuessMonthFirst);
}

std::optional<StampClock> StampLearner::clock(std::optional<StampZone> zone,
                                              std::int64_t shift) const {
    const std::optional<StampPlace> place = result();
    if (!place) return std::nullopt;
    std::optional<StampClock> clock(std::in_place, forms_[size_t(place->form)], place->field,
                                    place->token);
    clock->setLearned(dayFirst(), withYear(), yearLast());
    clock->setZone(zone);
    clock->setShift(shift);
    return clock;
}

}  // namespace varrowby
