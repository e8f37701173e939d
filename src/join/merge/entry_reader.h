#pragma once

// One input of the merge by time, read entry by entry: its stamps learned
// from its first lines, its entries copied straight from its read buffer, or
// taken in time order from its sorted runs when the file is out of order.

#include "join/output/run_control.h"
#include "join/merge/entry_runs.h"
#include "join/request/input_label.h"
#include "join/request/stamp_warning.h"
#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_learner.h"

#include <QDate>
#include <QDateTime>
#include <cstdlib>
#include <memory>
#include <vector>

namespace varrowby {

// What follows an entry read or written: more entries, the file's end, or a stop.
enum class AfterEntry { More, Ended, Stopped };

// One input, read entry by entry.
class EntryReader {
  public:
    EntryReader(InputName name, QByteArray label, const QByteArray& lineEnd, RunControl& run)
        : name_(std::move(name)), label_(std::move(label)), lineEnd_(lineEnd), run_(run),
          lfEnds_(lineEnd == "\n"), dimStamps_(run.request.color) {}

    const InputName& name() const { return name_; }
    QString error() const { return sortError_.isEmpty() ? reader_.error() : sortError_; }
    // An entry came earlier than the one before it in the file: the merge of
    // the files as they stand is not in time order.
    bool outOfOrder() const { return outOfOrder_; }
    bool empty() const { return empty_; }
    bool stampless() const { return !clock_; }
    // The instant of the entry to write next.
    const LogInstant& time() const { return time_; }
    const QByteArray& firstLine() const { return firstLine_; }

    // What had to be assumed to read the file's stamps: the order of day and
    // month as soon as it is learned, the rest once the file was read.
    std::vector<StampWarning> warningsAtStart() const {
        std::vector<StampWarning> warnings;
        if (dateOrderGuessed_) {
            StampWarning& warning = warnings.emplace_back();
            warning.kind = dayFirst_ ? StampWarning::Kind::DayFirstGuessed
                                     : StampWarning::Kind::MonthFirstGuessed;
        }
        if (yearFirstGuessed_) {
            StampWarning& warning = warnings.emplace_back();
            warning.kind = StampWarning::Kind::YearFirstGuessed;
        }
        if (zoneOfLocalStamps_) {
            StampWarning& warning = warnings.emplace_back();
            warning.kind = StampWarning::Kind::LocalZoneTold;
            const int minutes = *zoneOfLocalStamps_ / 60;
            warning.zone = QStringLiteral("%1%2:%3")
                               .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                               .arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'))
                               .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
        }
        return warnings;
    }
    std::vector<StampWarning> warningsAtEnd() {
        std::vector<StampWarning> warnings;
        if (!clock_) return warnings;
        if (!clock_->unknownZone().empty()) {
            StampWarning& warning = warnings.emplace_back();
            warning.kind = StampWarning::Kind::UnknownZone;
            warning.zone = QString::fromStdString(clock_->unknownZone());
        }
        // A year either way between the last stamp and the file's last change.
        constexpr std::int64_t kYear = 365 * 86400;
        const QDateTime changed = reader_.input().lastChange();
        const std::int64_t changedAt = changed.toSecsSinceEpoch();
        if (regularFile_ &&
            (time_.seconds > changedAt + kYear || time_.seconds < changedAt - kYear)) {
            StampWarning& warning = warnings.emplace_back();
            warning.kind = StampWarning::Kind::FarFromChange;
            warning.first = QDateTime::fromSecsSinceEpoch(firstTime_.seconds).date();
            warning.last = QDateTime::fromSecsSinceEpoch(time_.seconds).date();
            warning.changed = changed.date();
        }
        return warnings;
    }

    // How the file's clock is read: a zone for stamps without one, a shift.
    void setClock(std::optional<StampZone> zone, std::int64_t shift) {
        zone_ = zone;
        shift_ = shift;
    }

    // Opens the file, learns its stamp and finds its first entry's instant,
    // then stands at its first line again. When `sortMemory` is given, a file
    // whose entries are not in time order has them sorted (see EntryRuns)
    // within that memory. False when it cannot be read.
    bool open(qsizetype bufferSize, bool readAhead, const std::vector<StampFormInUse>& forms,
              SortBudget* sortBudget = nullptr) {
        reader_.input().keepForRewind();
        if (!startReading(reader_, name_, bufferSize, run_, readAhead)) return false;
        StampLearner learner(forms);
        std::string_view piece;
        bool last = false;
        regularFile_ = reader_.input().identity().has_value();
        while (!learner.decided() && !run_.stopped() && reader_.nextLine(piece, last)) {
            if (firstLine_.isNull()) firstLine_ = QByteArray(piece.data(), qsizetype(piece.size()));
            learner.offer(piece, qint64(piece.size()) + 1);
        }
        empty_ = reader_.contentBytes() == 0;
        if (!reader_.error().isEmpty() || !reader_.rewind()) return false;
        clock_ = learner.clock(zone_, shift_);
        if (clock_) {
            dateOrderGuessed_ = learner.dateOrderGuessed();
            zoneOfLocalStamps_ = learner.zoneOfLocalStamps();
            yearFirstGuessed_ = learner.yearFirstGuessed();
            dayFirst_ = learner.dayFirst().value_or(false);
            if (learner.yearless() && !learnFirstYear()) return false;
            if (learner.timeOnly() && !learnFirstDay()) return false;
            clock_->restart(firstYear_, firstDay_);
            std::optional<LogInstant> first;
            while (!first && !run_.stopped() && reader_.nextLine(piece, last))
                first = clock_->instantOf(piece);
            if (!reader_.error().isEmpty() || !reader_.rewind()) return false;
            clock_->restart(firstYear_, firstDay_);
            if (first)
                firstTime_ = time_ = *first;
            else
                clock_.reset();
            if (clock_ && sortBudget && !inOrder() && !sortEntries(*sortBudget)) return false;
        }
        // Merged as it stands, it may have to be read again from its start.
        if (sortBudget) reader_.input().forgetRewind();
        return !run_.stopped();
    }

    // The earliest and latest instants of the file's stamps, read through once.
    std::pair<LogInstant, LogInstant> span() {
        std::pair<LogInstant, LogInstant> span{time_, time_};
        eachStamp([&](const LogInstant& stamp) {
            if (stamp < span.first) span.first = stamp;
            if (span.second < stamp) span.second = stamp;
            return true;
        });
        return span;
    }

    // The instant of every stamped line from here on, read through, until
    // `take` says no more.
    template <class Take>
    void eachStamp(const Take& take) {
        std::string_view piece;
        bool last = false;
        while (!run_.stopped() && reader_.nextLine(piece, last)) {
            if (const std::optional<LogInstant> stamp = clock_->instantOf(piece))
                if (!take(*stamp)) return;
            if (!last && !reader_.skipRest()) return;
        }
    }

    // Reads the file again from its start, its entries sorted where they are
    // not in time order. False when it cannot be read.
    bool sortFromTheStart(SortBudget& sortBudget) {
        if (!reader_.rewind()) return false;
        headRead_ = false;
        outOfOrder_ = false;
        if (clock_) {
            clock_->restart(firstYear_, firstDay_);
            time_ = firstTime_;
            if (!inOrder() && !sortEntries(sortBudget)) return false;
        }
        reader_.input().forgetRewind();
        return !run_.stopped();
    }

    // Writes the entry whose instant is time(): its lines up to the next stamped
    // line (for the first, also the lines before its stamped line; a file
    // without stamps is one entry); or passes over it when not `kept`. More
    // when another entry follows.
    AfterEntry write(JoinedOutput& output, bool kept = true) {
        if (sorted_) {
            if (!sorted_->write(kept ? &output : nullptr)) {
                sortError_ = sorted_->error().reason;
                return AfterEntry::Ended;
            }
            if (sorted_->atEnd()) return AfterEntry::Ended;
            time_ = sorted_->time();
            return AfterEntry::More;
        }
        return writeTo(kept ? &output : nullptr);
    }

  private:
    // The entry whose instant is time() into `sink` (passed over when none).
    template <class Sink>
    AfterEntry writeTo(Sink* sink) {
        std::string_view piece;
        bool last = false;
        if (headRead_) {
            piece = head_;
            last = headLast_;
        } else {  // the lines before the file's first stamp
            for (;;) {
                if (!reader_.nextLine(piece, last)) return ended();
                if (clock_ && clock_->instantOf(piece)) {
                    noteStamp();
                    break;
                }
                if (!writeLine(sink, piece, last)) return ended();
            }
        }
        if (sink && dimStamps_ && stampLength_ > 0 &&
            stampStart_ + stampLength_ <= piece.size()) {
            // The stamped line with its stamp dimmed, then as any other line.
            if (!label_.isEmpty()) sink->append(label_);
            sink->append(piece.data(), qsizetype(stampStart_));
            sink->append(kDimmed);
            sink->append(piece.data() + stampStart_, qsizetype(stampLength_));
            sink->append(kUndimmed);
            piece.remove_prefix(stampStart_ + stampLength_);
            if (!writeLine(sink, piece, last, false)) return ended();
            if (run_.stopped()) return AfterEntry::Stopped;
            if (!reader_.nextLine(piece, last)) return ended();
            if (const std::optional<LogInstant> stamp = clock_->instantOf(piece))
                return nextEntry(*stamp, piece, last);
        }
        for (;;) {
            if (!writeLine(sink, piece, last)) return ended();
            if (run_.stopped()) return AfterEntry::Stopped;
            if (!reader_.nextLine(piece, last)) return ended();
            if (const std::optional<LogInstant> stamp = clock_->instantOf(piece))
                return nextEntry(*stamp, piece, last);
        }
    }

    // A stamped line begins the next entry.
    AfterEntry nextEntry(const LogInstant& stamp, std::string_view piece, bool last) {
        noteStamp();
        head_ = piece;
        headLast_ = last;
        headRead_ = true;
        if (stamp < time_) outOfOrder_ = true;
        time_ = stamp;
        return AfterEntry::More;
    }

    // Where the stamp of the line just read stands, for dimming it.
    void noteStamp() {
        if (!dimStamps_) return;
        stampStart_ = clock_->stampStart();
        stampLength_ = clock_->stampLength();
    }

    // The reading ended: at the file's end, on a failure, or on a stop.
    AfterEntry ended() const { return run_.stopped() ? AfterEntry::Stopped : AfterEntry::Ended; }

    // A line, piece by piece, behind its label and followed by the line end
    // (nothing when the entry is passed over). False when reading or writing failed.
    template <class Sink>
    bool writeLine(Sink* sink, std::string_view piece, bool last, bool labelled = true) {
        if (!sink) return last || reader_.skipRest();
        if (labelled && !label_.isEmpty()) sink->append(label_);
        // A line that ends in the LF it is written with goes out with it in one copy.
        if (last && lfEnds_ && reader_.lfFollows())
            return sink->append(piece.data(), qsizetype(piece.size()) + 1);
        sink->append(piece.data(), qsizetype(piece.size()));
        // The rest in a view of its own: `piece` then never has its address
        // taken and is read field by field, not copied whole through memory.
        std::string_view more;
        while (!last) {
            if (run_.stopped() || !reader_.nextPiece(more, last)) return false;
            sink->append(more.data(), qsizetype(more.size()));
        }
        return sink->append(lineEnd_);
    }

    // Whether the file's entries are in time order, read through once; the
    // file then stands at its start again.
    bool inOrder() {
        bool ordered = true;
        LogInstant previous = kBeforeEveryTime;
        eachStamp([&](const LogInstant& stamp) {
            ordered = !(stamp < previous);
            previous = stamp;
            return ordered;
        });
        if (!reader_.rewind()) ordered = true;  // the error is the reader's
        clock_->restart(firstYear_, firstDay_);
        return ordered;
    }

    // The file's entries sorted by time: read once more into runs, which are
    // then read in place of the file.
    bool sortEntries(SortBudget& budget) {
        sorted_ = std::make_unique<EntryRuns>(budget, reader_.input().knownSize());
        AfterEntry entry = AfterEntry::More;
        while (entry == AfterEntry::More) {
            sorted_->begin(time_);
            entry = writeTo(sorted_.get());
            sorted_->end();
        }
        outOfOrder_ = false;  // as read in file order, not as written
        if (entry == AfterEntry::Stopped || !reader_.error().isEmpty()) return false;
        if (!sorted_->finish()) {
            sortError_ = sorted_->error().reason + QStringLiteral(": ") + sorted_->error().path;
            return false;
        }
        time_ = sorted_->time();
        reader_.letGo();  // read from the runs from now on
        return true;
    }

    // Stamps without a year take it from the file's last change: its last
    // stamp falls in the year of that change, or the year before. A file that
    // can be read from its end has its last stamp found there, and a turn of
    // the year between its first stamp and its last counted, so that the merge
    // starts at once; the months between are counted as the merge reads them.
    // Any other file (compressed, standard input) is read once through first.
    bool learnFirstYear() {
        const QDate changed = reader_.input().lastChange().date();
        YearTracker years;
        const std::optional<int> lastMonth = lastMonthAtTheEnd();
        std::string_view piece;
        bool last = false;
        while (!run_.stopped() && reader_.nextLine(piece, last)) {
            const std::optional<StampFields> fields = clock_->fieldsOf(piece);
            if (!fields || fields->year != StampFields::kNoYear || fields->isEpoch) continue;
            years.yearOf(fields->month);
            if (lastMonth) break;  // the first month is enough
        }
        if (lastMonth) years.yearOf(*lastMonth);
        if (run_.stopped() || !reader_.error().isEmpty() || !reader_.rewind()) return false;
        firstYear_ =
            firstYearOfStamps(years.month(), years.year(), changed.year(), changed.month());
        return true;
    }

    // Times of day without a date take the date of the file's last change:
    // the file is read through once, counting the turns past midnight, so
    // that its last stamp falls on the day of that change, or the day before
    // when its time is later than the change's.
    bool learnFirstDay() {
        const QDateTime changed = reader_.input().lastChange();
        DayTracker days;
        int lastSecond = -1;
        std::string_view piece;
        bool last = false;
        while (!run_.stopped() && reader_.nextLine(piece, last)) {
            const std::optional<StampFields> fields = clock_->fieldsOf(piece);
            if (!fields || !fields->timeOnly) continue;
            lastSecond = fields->hour * 3600 + fields->minute * 60 + fields->second;
            days.dayOf(lastSecond);
        }
        if (run_.stopped() || !reader_.error().isEmpty() || !reader_.rewind()) return false;
        const QDate changedOn = changed.date();
        const bool afterTheChange = lastSecond > changed.time().msecsSinceStartOfDay() / 1000;
        firstDay_ = QDate(1970, 1, 1).daysTo(changedOn) - days.day() - (afterTheChange ? 1 : 0);
        return true;
    }

    // The month of the last yearless stamp in the file's last bytes; nothing
    // when the file cannot be read from its end or none stands there.
    std::optional<int> lastMonthAtTheEnd() {
        for (const qint64 bytes : {qint64(64) << 10, qint64(4) << 20}) {
            const std::optional<QByteArray> tail = reader_.input().readTail(bytes);
            if (!tail) return std::nullopt;
            std::string_view rest(tail->constData(), size_t(tail->size()));
            const bool whole = tail->size() < bytes;
            if (!whole) {  // the first line is cut
                const size_t lineEnd = rest.find('\n');
                rest = lineEnd == std::string_view::npos ? std::string_view()
                                                         : rest.substr(lineEnd + 1);
            }
            std::optional<int> month;
            while (!rest.empty()) {
                const size_t end = rest.find('\n');
                std::string_view line = rest.substr(0, end);
                if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
                if (const std::optional<StampFields> fields = clock_->fieldsOf(line))
                    if (fields->year == StampFields::kNoYear && !fields->isEpoch)
                        month = fields->month;
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
            if (month || whole) return month;
        }
        return std::nullopt;
    }

    InputName name_;
    QByteArray label_;
    const QByteArray& lineEnd_;
    RunControl& run_;
    LineReader reader_;
    std::optional<StampClock> clock_;  // none for a file without stamps
    bool empty_ = false;
    int firstYear_ = 0;
    std::int64_t firstDay_ = 0;
    bool dateOrderGuessed_ = false;
    bool yearFirstGuessed_ = false;  // two-digit dates read year first, as a guess
    std::optional<int> zoneOfLocalStamps_;  // offset of the local stamps beside absolute ones
    bool dayFirst_ = false;
    bool regularFile_ = false;
    QByteArray firstLine_;
    LogInstant firstTime_;          // of the first entry
    std::optional<StampZone> zone_;
    std::int64_t shift_ = 0;
    bool lfEnds_ = false;  // lines end in LF alone
    // Colour: the stamp of an entry's first line dimmed.
    bool dimStamps_ = false;
    std::size_t stampStart_ = 0, stampLength_ = 0;
    LogInstant time_ = kBeforeEveryTime;
    // The stamped line that begins the next entry, read and not yet written.
    std::string_view head_;
    bool headLast_ = true;
    bool headRead_ = false;
    bool outOfOrder_ = false;
    std::unique_ptr<EntryRuns> sorted_;  // the entries in time order, when sorted
    QString sortError_;
};

}  // namespace varrowby
