#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_learner.h"
#include "join/stamps/time_bound.h"
#include "join/stamps/time_pattern.h"
#include "support/test_main.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <cstdlib>
#include <ctime>

using namespace varrowby;

Q_DECLARE_METATYPE(LogInstant)

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

// An instant written as UTC, with nanoseconds beyond the second.
LogInstant utc(const char* iso, qint32 nanoseconds = 0) {
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    return {time.toSecsSinceEpoch(), nanoseconds};
}

// The stamp of a one-line file, learned from that line as the merge learns it;
// yearless stamps fall in `year`.
std::optional<LogInstant> stampOf(const QByteArray& line,
                                  const std::vector<StampFormInUse>& forms = builtInStampForms(),
                                  int year = 2026) {
    StampLearner learner(forms);
    learner.offer(view(line), line.size() + 1);
    const std::optional<StampPlace> place = learner.result();
    if (!place) return std::nullopt;
    StampClock clock(forms[size_t(place->form)], place->field, place->token);
    clock.setLearned(learner.dayFirst(), learner.withYear());
    clock.restart(year);
    return clock.instantOf(view(line));
}

// A stamp read, or none, against what the row expects.
void compareStamp(const std::optional<LogInstant>& stamp, bool found, LogInstant instant) {
    QCOMPARE(stamp.has_value(), found);
    if (!found) return;
    QCOMPARE(stamp->seconds, instant.seconds);
    QCOMPARE(stamp->nanoseconds, instant.nanoseconds);
}

}  // namespace

class TestStamps : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Central European time, with its summer time, written out so that no
        // time zone database is needed.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    // One made-up line per form, as the software that writes it would.
    void forms_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<LogInstant>("instant");
        const auto row = [](const char* name, const QByteArray& line, LogInstant instant) {
            QTest::newRow(name) << line << true << instant;
        };
        const auto none = [](const char* name, const QByteArray& line) {
            QTest::newRow(name) << line << false << LogInstant{};
        };
        row("ISO, Z", "2026-12-13T10:15:30Z INFO x", utc("2026-12-13T10:15:30Z"));
        row("ISO, blank, fraction, +hh:mm", "2026-12-13 10:15:30.5+01:00 x",
            utc("2026-12-13T09:15:30Z", 500000000));
        row("ISO, comma fraction, -hhmm", "2026-12-13T10:15:30,123456789-0230",
            utc("2026-12-13T12:45:30Z", 123456789));
        row("ISO, fraction beyond nanoseconds", "2026-12-13T10:15:30.1234567891Z",
            utc("2026-12-13T10:15:30Z", 123456789));
        row("ISO, blank before the offset", "2026-12-13 10:15:30 +0100 [main] x",
            utc("2026-12-13T09:15:30Z"));
        row("ISO, UTC after a blank (PostgreSQL)", "2026-12-13 10:15:30.123 UTC [42] LOG:  x",
            utc("2026-12-13T10:15:30Z", 123000000));
        row("ISO, GMT after a blank", "2026-12-13 10:15:30 GMT x", utc("2026-12-13T10:15:30Z"));
        row("ISO, Z after a blank", "2026-12-13 10:15:30 Z x", utc("2026-12-13T10:15:30Z"));
        row("ISO, local winter time", "2026-12-13 10:15:30 local", utc("2026-12-13T09:15:30Z"));
        row("ISO, local summer time", "2026-07-01 10:15:30 local", utc("2026-07-01T08:15:30Z"));
        row("ISO basic", "20261213T101530Z GET /", utc("2026-12-13T10:15:30Z"));
        row("ISO basic, fraction, offset", "20261213T101530.25+0100 x",
            utc("2026-12-13T09:15:30Z", 250000000));
        row("dashed date, dotted time (DB2)", "2026-12-13-10.15.30.123456 x",
            utc("2026-12-13T09:15:30Z", 123456000));
        row("slashes (nginx)", "2026/12/13 10:15:30 [error] 1234#0: *1 open() failed",
            utc("2026-12-13T09:15:30Z"));
        row("slashes, fraction (Go)", "2026/12/13 10:15:30.000123 main.go:12: x",
            utc("2026-12-13T09:15:30Z", 123000));
        row("slashes, two-digit year (Java)", "26/12/13 10:15:30 INFO spark.SparkContext: x",
            utc("2026-12-13T09:15:30Z"));
        row("compact yyMMdd HHmmss", "261213 101530 [Note] InnoDB: x", utc("2026-12-13T09:15:30Z"));
        row("compact with colons", "20261213-10:15:30:123|Step_LSC|30002312|x",
            utc("2026-12-13T09:15:30Z", 123000000));
        row("compact, unpadded parts", "20261213-1:2:3:45|x",
            utc("2026-12-13T00:02:03Z", 45000000));
        row("ctime with the year", "Sun Dec 13 10:15:30 2026 x", utc("2026-12-13T09:15:30Z"));
        row("ctime in brackets, fraction (Apache)",
            "[Sun Dec 13 10:15:30.123456 2026] [core:error] [pid 42] x",
            utc("2026-12-13T09:15:30Z", 123456000));
        row("ctime, day padded with a blank", "Thu Dec  3 10:15:30 2026 x",
            utc("2026-12-03T09:15:30Z"));
        row("ctime, UTC before the year", "Sun Dec 13 10:15:30 UTC 2026",
            utc("2026-12-13T10:15:30Z"));
        row("day-month name-year (Tomcat)", "13-Dec-2026 10:15:30.123 INFO [main] x",
            utc("2026-12-13T09:15:30Z", 123000000));
        row("European", "13.12.2026 10:15:30 Fehler x", utc("2026-12-13T09:15:30Z"));
        row("syslog", "Dec 13 10:15:30 host sshd[1]: x", utc("2026-12-13T09:15:30Z"));
        row("syslog, day after two blanks", "Dec  3 10:15:30 host x", utc("2026-12-03T09:15:30Z"));
        row("syslog, day after one blank", "Dec 3 10:15:30 host x", utc("2026-12-03T09:15:30Z"));
        row("syslog, day padded with a zero", "Dec 03 10:15:30 host x",
            utc("2026-12-03T09:15:30Z"));
        row("syslog, fraction", "Dec 13 10:15:30.123456 host x",
            utc("2026-12-13T09:15:30Z", 123456000));
        row("month and day (phone)", "12-13 10:15:30.123  1234  5678 I Tag: x",
            utc("2026-12-13T09:15:30Z", 123000000));
        row("month and day, dotted (proxy)", "[12.13 10:15:30] chrome.exe - x:443 open",
            utc("2026-12-13T09:15:30Z"));
        row("Unix seconds", "1765620930 host x", utc("2025-12-13T10:15:30Z"));
        row("Unix seconds, fraction", "1765620930.123 host x",
            utc("2025-12-13T10:15:30Z", 123000000));
        row("Unix milliseconds", "1765620930123 host x", utc("2025-12-13T10:15:30Z", 123000000));
        row("web server", "10.0.0.1 - - [13/Dec/2026:10:15:30 -0500] \"GET / HTTP/1.1\" 200",
            utc("2026-12-13T15:15:30Z"));
        row("after prefix fields", "host-a 42 INFO 2026-12-13T10:15:30Z x",
            utc("2026-12-13T10:15:30Z"));
        row("year 0001", "0001-01-01T00:00:00Z x", utc("0001-01-01T00:00:00Z"));
        row("year 9999", "9999-12-31T23:59:59.999Z x", utc("9999-12-31T23:59:59Z", 999000000));
        row("two stamps that agree: the finer one wins", "1765620930 2025-12-13 10:15:30.123Z x",
            utc("2025-12-13T10:15:30Z", 123000000));
        row("two stamps that disagree: the first wins", "1765620930 2026-12-13 10:15:30.123Z x",
            utc("2025-12-13T10:15:30Z"));
        row("a number in the message is no stamp", "2026-12-13 10:15:30Z 1765620930.5 x",
            utc("2026-12-13T10:15:30Z"));
        row("two stamps alike: the first wins", "2026-12-13T10:00:00Z seen 2026-12-13T11:00:00Z",
            utc("2026-12-13T10:00:00Z"));
        none("continuation line", "    at com.example.Orders.pay(Orders.java:88)");
        none("empty line", "");
        none("month 13", "2026-13-01 10:00:00 x");
        none("hour 24", "2026-12-13 24:00:00 x");
        none("February 31st", "2026-02-31 10:00:00 x");
        none("February 29th of a common year", "2026-02-29 10:00:00 x");
        row("February 29th of a leap year", "2028-02-29 10:00:00 x", utc("2028-02-29T09:00:00Z"));
        none("inside a longer number", "12026-12-13 10:00:00 x");
        row("no seconds", "2026-12-13 10:00 x", utc("2026-12-13T09:00:00Z"));
        none("unknown month", "Dex 13 10:15:30 host");
        none("Unix time with 11 digits", "17656209301 x");
        none("Unix time before 2000", "0946684799 x");
        none("a date in the middle of a word", "id=2026-12-13T10:15:30Z x");
    }
    void forms() {
        QFETCH(QByteArray, line);
        QFETCH(bool, found);
        QFETCH(LogInstant, instant);
        const std::optional<LogInstant> stamp = stampOf(line);
        compareStamp(stamp, found, instant);
    }

    // Instants order across the whole range of four-digit years.
    void yearsFromZeroToNineThousandNineHundredNinetyNine() {
        const std::optional<LogInstant> first = stampOf("0000-01-01T00:00:00Z"),
                                        early = stampOf("0001-06-01T00:00:00Z"),
                                        now = stampOf("2026-12-13T10:15:30Z"),
                                        late = stampOf("2300-01-01T00:00:00Z"),
                                        last = stampOf("9999-12-31T23:59:59.999999999Z");
        QVERIFY(first && early && now && late && last);
        QVERIFY(*first < *early && *early < *now && *now < *late && *late < *last);
        QVERIFY(kBeforeEveryTime < *first);
    }

    // Random stamps of every year from 0000 to 9999, in several forms: each is
    // read as the calendar says (checked against Qt's own arithmetic for UTC),
    // with no overflow anywhere (the sanitizer build runs this too).
    void randomYearsFuzz() {
        QRandomGenerator random(20261213);
        const std::vector<StampFormInUse>& forms = builtInStampForms();
        StampClock iso(forms[2], 0);
        iso.restart(2026);
        for (int k = 0; k < 20000; ++k) {
            const int year = int(random.bounded(10000)), month = int(random.bounded(1, 13)),
                      day = int(random.bounded(1, 29)), hour = int(random.bounded(24)),
                      minute = int(random.bounded(60)), second = int(random.bounded(60));
            const int offset = int(random.bounded(-14 * 60, 14 * 60 + 1));
            const QByteArray line =
                QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03u%c%02d:%02d x", year, month,
                                  day, hour, minute, second, random.bounded(1000u),
                                  offset < 0 ? '-' : '+', std::abs(offset) / 60,
                                  std::abs(offset) % 60)
                    .toLatin1();
            const std::optional<LogInstant> stamp = iso.instantOf(view(line));
            QVERIFY2(stamp, line.constData());
            const qint64 days = QDate(1970, 1, 1).daysTo(QDate(year, month, day));
            const qint64 expected = days * 86400 + hour * 3600 + minute * 60 + second - offset * 60;
            QCOMPARE(stamp->seconds, expected);
            // The other forms of the same instant, where they can write the year.
            const QByteArray european = QString::asprintf("%02d.%02d.%04d %02d:%02d:%02d +00:00",
                                                          day, month, year, hour, minute, second)
                                            .toLatin1();
            const std::optional<LogInstant> again = stampOf(european);
            QVERIFY2(again, european.constData());
            QCOMPARE(again->seconds, days * 86400 + hour * 3600 + minute * 60 + second);
            // Random bytes around a stamp never upset a reader.
            QByteArray noise = line;
            for (int b = 0; b < 4; ++b)
                noise[int(random.bounded(int(noise.size())))] = char(random.bounded(256));
            for (const StampFormInUse& form : forms)
                for (std::size_t start = 0; start < std::size_t(noise.size()); ++start) {
                    StampFields fields;
                    readFrom(view(noise), start, form.read, fields);
                }
        }
    }

    // The minute remembered for local time must not leak into another day, and
    // a repeated stamp text gives its instant again.
    void localTimeAcrossTheSummerChange() {
        StampClock clock(builtInStampForms()[2], 0);
        clock.restart(2026);
        QCOMPARE(clock.instantOf("2026-03-29 01:59:00 x")->seconds,
                 utc("2026-03-29T00:59:00Z").seconds);
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00 x")->seconds,
                 utc("2026-03-29T01:00:00Z").seconds);
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00 y")->seconds,
                 utc("2026-03-29T01:00:00Z").seconds);
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00+05:00")->seconds,
                 utc("2026-03-28T22:00:00Z").seconds);
        QCOMPARE(clock.instantOf("2026-03-29 01:59:30 x")->seconds,
                 utc("2026-03-29T00:59:30Z").seconds);
    }

    // A stamp is read only at the learned place: a date further on is message text.
    void learnedPlaceOnly() {
        StampLearner learner(builtInStampForms());
        const QList<QByteArray> lines = {
            "2026-12-13 10:15:30 INFO backup of 2026-12-01 10:00:00 done",
            "  retry 2026-12-14 00:00:00 planned", "2026-12-13 10:15:31 INFO ok"};
        for (const QByteArray& line : lines) learner.offer(view(line), line.size() + 1);
        const std::optional<StampPlace> place = learner.result();
        QVERIFY(place);
        QCOMPARE(place->field, 0);
        StampClock clock(builtInStampForms()[size_t(place->form)], place->field, place->token);
        clock.restart(2026);
        QVERIFY(clock.instantOf(view(lines[0])));
        QVERIFY(!clock.instantOf(view(lines[1])));
    }

    // Years of stamps without one: December to January moves on a year; a late
    // December line after January began stays in the year before.
    void yearsOfYearlessStamps() {
        YearTracker years(2026);
        QCOMPARE(years.yearOf(12), 2026);
        QCOMPARE(years.yearOf(1), 2027);
        QCOMPARE(years.yearOf(12), 2026);
        QCOMPARE(years.yearOf(2), 2027);
        QCOMPARE(years.month(), 2);
        // December to January in a file last changed in March 2027: began in 2026.
        QCOMPARE(firstYearOfStamps(1, 1, 2027, 3), 2026);
        // Last stamp in December, changed in January: the year before.
        QCOMPARE(firstYearOfStamps(12, 0, 2027, 1), 2026);
        QCOMPARE(firstYearOfStamps(6, 0, 2026, 12), 2026);
    }

    void timePattern_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<LogInstant>("instant");
        QTest::newRow("full date and time with zone")
            << QByteArray("%Y%m%d %H%M%S.%f %z") << QByteArray("20261213 101530.25 +0100 x") << true
            << utc("2026-12-13T09:15:30Z", 250000000);
        QTest::newRow("month names, day padded")
            << QByteArray("%a %b %e %H:%M:%S %Z %Y") << QByteArray("Sun Dec  3 10:15:30 UTC 2026 x")
            << true << utc("2026-12-03T10:15:30Z");
        QTest::newRow("day of year")
            << QByteArray("%Y.%j %H:%M:%S") << QByteArray("2026.347 10:15:30") << true
            << utc("2026-12-13T09:15:30Z");
        QTest::newRow("epoch seconds") << QByteArray("@%s") << QByteArray("@1765620930 x") << true
                                       << utc("2025-12-13T10:15:30Z");
        QTest::newRow("two-digit year, literal text")
            << QByteArray("[%y-%m-%d|%H:%M:%S]") << QByteArray("[26-12-13|10:15:30] x") << true
            << utc("2026-12-13T09:15:30Z");
        QTest::newRow("a day the month does not have")
            << QByteArray("%d|%m|%Y %H:%M:%S") << QByteArray("31|04|2026 10:15:30 x") << false
            << LogInstant{};
        QTest::newRow("not this form")
            << QByteArray("%Y%m%d %H%M%S") << QByteArray("2026-12-13 10:15:30") << false
            << LogInstant{};
    }
    void timePattern() {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, line);
        QFETCH(bool, found);
        QFETCH(LogInstant, instant);
        QString error;
        const std::optional<TimePattern> compiled =
            TimePattern::compile(pattern.toStdString(), error);
        QVERIFY2(compiled, qPrintable(error));
        const std::vector<StampFormInUse> forms = {
            {"pattern", [&](std::string_view t, StampFields& f) { return compiled->read(t, f); }}};
        const std::optional<LogInstant> stamp = stampOf(line, forms);
        compareStamp(stamp, found, instant);
    }

    // Bounds counted back from now, against a fixed clock (local time: CET).
    void relativeTimeBounds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // UTC
        QTest::newRow("now") << "now"
                             << "2026-12-13T10:15:30Z";
        QTest::newRow("today, local midnight") << "today"
                                               << "2026-12-12T23:00:00Z";
        QTest::newRow("yesterday") << "Yesterday"
                                   << "2026-12-11T23:00:00Z";
        QTest::newRow("an hour back") << "-1h"
                                      << "2026-12-13T09:15:30Z";
        QTest::newRow("minutes") << "-30min"
                                 << "2026-12-13T09:45:30Z";
        QTest::newRow("days") << "-2d"
                              << "2026-12-11T10:15:30Z";
        QTest::newRow("seconds, a blank") << "- 90s"
                                          << "2026-12-13T10:14:00Z";
        QTest::newRow("in words") << "1 hour ago"
                                  << "2026-12-13T09:15:30Z";
        QTest::newRow("a fraction") << "-1.5h"
                                    << "2026-12-13T08:45:30Z";
        QTest::newRow("not a unit") << "-3 fortnights"
                                    << "";
    }
    void relativeTimeBounds() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 12, 13), QTime(11, 15, 30));  // local time
        const std::optional<LogInstant> bound = parseTimeBound(text, now);
        QCOMPARE(bound.has_value(), !expected.isEmpty());
        if (bound) compareStamp(bound, true, utc(expected.toLatin1().constData()));
    }

    void timePatternErrors_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::newRow("no date part") << QByteArray("%H:%M:%S");
        QTest::newRow("unknown directive") << QByteArray("%Y-%m-%d %Q");
        QTest::newRow("lone percent") << QByteArray("%Y-%m-%d %");
    }
    void timePatternErrors() {
        QFETCH(QByteArray, pattern);
        QString error;
        QVERIFY(!TimePattern::compile(pattern.toStdString(), error));
        QVERIFY(!error.isEmpty());
    }
};

VARROWBY_CORE_TEST_MAIN(TestStamps)
#include "tst_stamps.moc"
