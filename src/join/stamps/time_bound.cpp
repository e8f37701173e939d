/*
 * Turns text a person types into instants, signed lengths of time and zones. parseTimeBound tries
 * relativeBound first, counting back from `now`, and otherwise reads a written date with readBound
 * inside a StampClock, as a log's stamps are read. relativeBound and parseDuration share
 * unitNanoseconds, and parseZone reuses the stamp readers' offset and zone-name parsing.
 */
#include "join/stamps/time_bound.h"

#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_text.h"
#include "join/stamps/zones.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace varrowby {

namespace {

// The whole text as a bound, into the fields; its length, or 0.
std::size_t readBound(std::string_view text, StampFields& f) {
    using namespace stamps;
    // Fixed positions: the dashes at 4 and 7 of "2026-12-13" are checked before its digits are
    // read.
    if (!charIs(text, 4, '-') || !charIs(text, 7, '-')) return 0;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 5, 2);
    f.day = digits(text, 8, 2);
    if (f.year < 0 || f.month < 0 || f.day < 0) return 0;
    std::size_t at = 10;
    // A blank is taken as the date-time separator only when a digit follows it; otherwise it is
    // left for readZone.
    if (charIs(text, at, 'T') ||
        (charIs(text, at, ' ') && at + 1 < text.size() && isDigit(text[at + 1]))) {
        ++at;
        f.hour = digits(text, at, 2);
        f.minute = digits(text, at + 3, 2);
        if (f.hour < 0 || f.minute < 0 || !charIs(text, at + 2, ':')) return 0;
        at += 5;
        if (charIs(text, at, ':')) {
            f.second = digits(text, at + 1, 2);
            if (f.second < 0) return 0;
            at += 3;
            fraction(text, at, f);
        }
    }
    readZone(text, at, f);
    // Only the whole text counts: anything left after the zone makes the answer 0.
    return at == text.size() && validDate(f) && validTime(f) ? at : 0;
}

LogInstant instantOf(const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch();
    // Rounds toward minus infinity: ms = -1500 gives seconds = -2 and 500000000 nanoseconds, so
    // the nanoseconds never go negative.
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return LogInstant{seconds, std::int32_t((ms - seconds * 1000) * 1000000)};
}

// The length of one of a unit of time as people write it.
std::optional<qint64> unitNanoseconds(const QString& unit) {
    constexpr qint64 kSecond = 1000000000;
    // Built once; units match exactly and by case, so both callers lower-case the text first.
    static const QList<std::pair<QStringList, qint64>> units = {
        {{"ms", "msec", "msecs", "millisecond", "milliseconds"}, kSecond / 1000},
        {{"s", "sec", "secs", "second", "seconds"}, kSecond},
        {{"min", "mins", "minute", "minutes"}, 60 * kSecond},
        {{"h", "hr", "hrs", "hour", "hours"}, 3600 * kSecond},
        {{"d", "day", "days"}, 86400 * kSecond},
        {{"w", "week", "weeks"}, 604800 * kSecond}};
    for (const auto& [names, nanoseconds] : units)
        if (names.contains(unit)) return nanoseconds;
    return std::nullopt;
}

}  // namespace

// The order now, today, yesterday is the index that relativeBound's `is` relies on.
QStringList relativeDayWords() {
    return {QCoreApplication::translate("TimeBound", "now"),
            QCoreApplication::translate("TimeBound", "today"),
            QCoreApplication::translate("TimeBound", "yesterday")};
}

namespace {

constexpr double kTenThousandYearsMs = 10000 * 366 * 86400e3;

// A time counted back from `now`: the named days, "-AMOUNT UNIT" or "AMOUNT UNIT ago".
std::optional<LogInstant> relativeBound(const QString& text, const QDateTime& now) {
    // A typed "aujourd'hui" is the same word as "aujourd’hui".
    const QString t = text.trimmed().toLower().replace(QChar(0x2019), QLatin1Char('\''));
    // The named days in English, and in the user's language where it has them.
    const QStringList named = relativeDayWords();
    // Matches the English word, or the translated word at index k folded the same way as the
    // input.
    const auto is = [&](const char* english, qsizetype k) {
        return t == QLatin1String(english) ||
               t == named[k].toLower().replace(QChar(0x2019), QLatin1Char('\''));
    };
    if (is("now", 0)) return instantOf(now);
    if (is("today", 1)) return instantOf(QDateTime(now.date(), QTime(0, 0)));
    if (is("yesterday", 2)) return instantOf(QDateTime(now.date().addDays(-1), QTime(0, 0)));
    // Groups 1 and 2 hold "-AMOUNT UNIT", groups 3 and 4 "AMOUNT UNIT ago": "-1.5h" gives amount
    // 1.5 and unit "h".
    static const QRegularExpression back(QStringLiteral(
        R"(^(?:-\s*([0-9]+(?:\.[0-9]+)?)\s*([a-z]+)|([0-9]+(?:\.[0-9]+)?)\s*([a-z]+)\s+ago)$)"));
    const QRegularExpressionMatch match = back.match(t);
    if (!match.hasMatch()) return std::nullopt;
    const bool minus = match.hasCaptured(1);
    const double amount = match.captured(minus ? 1 : 3).toDouble();
    const std::optional<qint64> nanoseconds = unitNanoseconds(match.captured(minus ? 2 : 4));
    if (!nanoseconds) return std::nullopt;
    // Instants run from the year 0 to 9999: a bound further back is no bound.
    const double milliseconds = amount * double(*nanoseconds) / 1e6;
    // A negated less-than, so an amount too large for a double (infinity) is refused too; "2 weeks
    // ago" gives 1209600000 ms, well inside.
    if (!(milliseconds < kTenThousandYearsMs)) return std::nullopt;
    const QDateTime bound = now.addMSecs(-qint64(milliseconds));
    // A bound before the year 0 is refused even when the limit above lets it through.
    if (!bound.isValid() || bound.date().year() < 0) return std::nullopt;
    return instantOf(bound);
}

}  // namespace

std::optional<StampZone> parseZone(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    const std::string_view name(bytes.constData(), size_t(bytes.size()));
    StampFields fields;
    std::size_t at = 0;
    // A whole offset such as "+01:00", or a name zoneByName resolves without leaving an unknown
    // zone.
    if ((stamps::readOffset(name, at, fields) && at == name.size()) ||
        (stamps::zoneByName(name, fields) && fields.unknownZone.empty()))
        return StampZone{fields.hasOffset, fields.offsetSeconds, fields.namedZone};
    return std::nullopt;
}

std::optional<qint64> parseDuration(const QString& text) {
    static const QRegularExpression duration(
        QStringLiteral(R"(^([+-]?)\s*([0-9]+(?:\.[0-9]+)?)\s*([a-z]+)$)"));
    const QRegularExpressionMatch match = duration.match(text.trimmed().toLower());
    if (!match.hasMatch()) return std::nullopt;
    const std::optional<qint64> unit = unitNanoseconds(match.captured(3));
    if (!unit) return std::nullopt;
    const double nanoseconds = match.captured(2).toDouble() * double(*unit);
    // Keeps the cast below within qint64, whose largest value is about 9.2e18.
    if (nanoseconds > 1e18) return std::nullopt;
    // Rounds half up on the size, then applies the sign: "-1.5s" gives -1500000000 and
    // "0.0000000004s" gives 0.
    return (match.captured(1) == QStringLiteral("-") ? -1 : 1) * qint64(nanoseconds + 0.5);
}

std::optional<LogInstant> parseTimeBound(const QString& text, const QDateTime& now) {
    if (const std::optional<LogInstant> relative = relativeBound(text, now)) return relative;
    const QByteArray bytes = text.trimmed().toLatin1();
    // A clock made per call, with readBound as its only form, reads the bound the way a log's
    // stamps are read.
    StampClock clock(StampFormInUse{"bound", readBound}, 0);
    clock.restart(0);
    return clock.instantOf(std::string_view(bytes.constData(), size_t(bytes.size())));
}

}  // namespace varrowby
