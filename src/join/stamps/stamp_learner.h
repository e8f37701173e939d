#pragma once

#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_forms.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace varrowby {

// Learns a file's stamp from its first lines: which form it uses and where it
// stands on the line. Offer the start of each line in order until decided().
class StampLearner {
  public:
    explicit StampLearner(const std::vector<StampFormInUse>& forms) : forms_(forms) {}

    // One line (its first bytes suffice) and the bytes it takes in the file.
    void offer(std::string_view line, qint64 bytes);
    // Seen enough: 1,000 lines or 1 MiB from the first stamped line on, 100
    // stamped lines when one place leads clearly, or 16 MiB without any stamp.
    bool decided() const;
    // The line's own time: of the places nearly every stamped line carries,
    // the first on the line whose instants run forward (none back by more than
    // a second); a later one only where it is finer, runs forward too and
    // agrees with the first to the second (a relay's coarser stamp in front).
    // Nothing when no line had a stamp.
    std::optional<StampPlace> result() const;
    // Whether the learned form's stamps carry no year, or no date at all.
    bool yearless() const;
    bool timeOnly() const;
    // Whether every stamp of the learned place carried a year (or was a count
    // of time since 1970).
    bool withYear() const;
    // For numeric dates whose day and month could be either way round: day
    // first or not, as the file's values tell (a part above 12); nothing when
    // its dates are never of that kind.
    std::optional<bool> dayFirst() const;
    // Dates of three two-digit parts had their year last where their values
    // told (10/27/21): the file's others are read so too.
    bool yearLast() const;
    // Dates of three two-digit parts whose values never ruled out year first:
    // read year first, as a guess.
    bool yearFirstGuessed() const;
    // Where the learned stamps have a zone and the file's first stamps on the
    // same lines are local times that agree with them but for a whole number
    // of quarter-hours: that offset east of UTC, the zone the file's local
    // times are in.
    std::optional<int> zoneOfLocalStamps() const;
    // The file never told: the order is its separator's usual one.
    bool dateOrderGuessed() const;
    // The clock that reads the learned place as learned, stamps without a zone
    // in `zone` (local time: none), instants moved by `shift` nanoseconds; not
    // yet started (StampClock::restart). Nothing when no line had a stamp.
    std::optional<StampClock> clock(std::optional<StampZone> zone, std::int64_t shift) const;

  private:
    struct Candidate {
        StampPlace place;
        std::size_t firstOffset = 0;  // where on the line it was first found
        int lines = 0;
        int fractionDigits = 0;
        bool yearless = false;  // its stamps have no year
        bool timeOnly = false;
        bool backwards = false;
        bool sawDayFirst = false, sawMonthFirst = false, sawGuessDayFirst = false,
             sawGuessMonthFirst = false, sawYearLast = false, sawGuessYearFirst = false;
        bool varies = false;   // a count's value changed from one line to the next
        bool absolute = true;  // every stamp was a count since 1970 or had a zone
        std::int64_t lastEpochSeconds = 0;
        std::int32_t lastNanoseconds = 0;
        std::int64_t lastSeconds = 0;
        int year = 2000;  // for the order of yearless stamps
        int lastMonth = 0;
        std::int64_t dayShift = 0;  // for times of day past midnight
        std::vector<std::pair<int, std::int64_t>> seconds;  // line, rough instant
    };
    const Candidate* firstChoice() const;
    const Candidate* surer(const Candidate* first) const;
    const Candidate* best() const;
    bool structured(const Candidate& c) const;
    bool earlier(const Candidate& a, const Candidate& b) const;
    bool proven(const Candidate& c) const;
    static std::optional<std::int64_t> zoneApart(const Candidate& a, const Candidate& b);
    bool clearLead() const;
    void count(Candidate& c, const StampFields& fields);
    std::int64_t roughSeconds(Candidate& c, const StampFields& fields) const;

    // The forms that may start with a byte, by bit, worked out once per byte
    // seen: a line's every start is tried only with those. Forms after the
    // first kFormsByByte are tried at every start, as they come.
    static constexpr int kFormsByByte = 64;
    std::uint64_t formsStartingWith(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(byteSeen_[byte / 64] >> (byte % 64) & 1)) learnFormsStartingWith(c);
        return formsByByte_[byte];
    }
    void learnFormsStartingWith(char c);
    static bool triedAt(const StampFormInUse& use, char c);

    const std::vector<StampFormInUse>& forms_;
    std::array<std::uint64_t, 256> formsByByte_;
    std::array<std::uint64_t, 4> byteSeen_{};
    std::vector<Candidate> candidates_;
    bool stampSeen_ = false;
    int linesSinceStamp_ = 0;
    int stampedLines_ = 0;  // lines with a stamp at any place
    int lineNumber_ = 0;
    qint64 bytesSinceStamp_ = 0;
    qint64 bytesBeforeStamp_ = 0;
};

}  // namespace varrowby
