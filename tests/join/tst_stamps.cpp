/*
 * Tests the stamp pipeline. A StampLearner is offered a file's lines, and its result names the
 * place (form, field, token) where each line's stamp sits. A StampClock built for that place is
 * restarted with a year and then turns each line into a LogInstant of seconds and nanoseconds.
 * stampOf runs this path on one line, and learning() runs it on whole files, feeding the lines in
 * order through one clock, since that clock keeps state between lines such as the local offset and
 * the year. Other slots test year tracking for yearless stamps, user time patterns, relative
 * bounds and byte comparison directly.
 */
#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_learner.h"
#include "join/stamps/stamp_text.h"
#include "join/stamps/time_bound.h"
#include "join/stamps/time_pattern.h"
#include "support/test_main.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <cstdlib>
#include <ctime>

using namespace varrowby;

// Lets LogInstant sit in a QTest data column and be read back with QFETCH, as forms_data and
// timePattern_data do.
Q_DECLARE_METATYPE(LogInstant)

namespace {

// The view points into the array's buffer, so it is valid only while that QByteArray lives and
// stays unchanged.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

// An instant written as UTC, with nanoseconds beyond the second.
LogInstant utc(const char* iso, qint32 nanoseconds = 0) {
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    // The seconds come from the parsed UTC text, independent of TZ, and the nanoseconds are stored
    // unchanged in the second member.
    return {time.toSecsSinceEpoch(), nanoseconds};
}

// The stamp of a one-line file, learned from that line as the merge learns it;
// yearless stamps fall in `year`.
std::optional<LogInstant> stampOf(const QByteArray& line,
                                  const std::vector<StampFormInUse>& forms = builtInStampForms(),
                                  int year = 2026) {
    // The learner sees only this line, so its choices of form, day order and year come from this
    // line alone.
    StampLearner learner(forms);
    // The length passed is one more than the text, matching learning(), which passes each line
    // split off at '\n' the same way.
    learner.offer(view(line), line.size() + 1);
    const std::optional<StampPlace> place = learner.result();
    // A line the learner cannot place gives no stamp, before any clock is built.
    if (!place) return std::nullopt;
    // place->form indexes the same vector the learner was given, so a custom form list such as the
    // one in timePattern() is indexed the same way.
    StampClock clock(forms[size_t(place->form)], place->field, place->token);
    // The learner's decisions about day order and a written year reach the clock before it reads
    // any line.
    clock.setLearned(learner.dayFirst(), learner.withYear());
    // restart gives yearless stamps their year: with the default 2026, "Dec 13 10:15:30" reads as
    // 2026-12-13.
    clock.restart(year);
    return clock.instantOf(view(line));
}

// A stamp read, or none, against what the row expects.
void compareStamp(const std::optional<LogInstant>& stamp, bool found, LogInstant instant) {
    // The presence check comes first, so the stamp is dereferenced only when one was both found
    // and expected.
    QCOMPARE(stamp.has_value(), found);
    if (!found) return;
    // Both halves are compared, so a wrong fraction fails even when the second is right.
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
        // tzset makes the C library apply the new TZ at once, for the clock and for localtime_r
        // below.
        tzset();
    }

    // One made-up line per form, as the software that writes it would.
    void forms_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<LogInstant>("instant");
        // Each row is learned on its own through stampOf. none rows carry a default LogInstant
        // that compareStamp never reads.
        const auto row = [](const char* name, const QByteArray& line, LogInstant instant) {
            QTest::newRow(name) << line << true << instant;
        };
        const auto none = [](const char* name, const QByteArray& line) {
            QTest::newRow(name) << line << false << LogInstant{};
        };
        row("ISO, Z", "2026-12-13T10:15:30Z INFO x", utc("2026-12-13T10:15:30Z"));
        // The offset is subtracted: 10:15:30 at +01:00 is 09:15:30Z, and the .5 fraction becomes
        // 500000000 ns.
        row("ISO, blank, fraction, +hh:mm", "2026-12-13 10:15:30.5+01:00 x",
            utc("2026-12-13T09:15:30Z", 500000000));
        // A negative offset is added back: 10:15:30 at -02:30 is 12:45:30Z, and a comma works as
        // the decimal sign.
        row("ISO, comma fraction, -hhmm", "2026-12-13T10:15:30,123456789-0230",
            utc("2026-12-13T12:45:30Z", 123456789));
        // Digits past the ninth are dropped, not rounded: .1234567891 keeps 123456789 ns.
        row("ISO, fraction beyond nanoseconds", "2026-12-13T10:15:30.1234567891Z",
            utc("2026-12-13T10:15:30Z", 123456789));
        row("ISO, blank before the offset", "2026-12-13 10:15:30 +0100 [main] x",
            utc("2026-12-13T09:15:30Z"));
        row("ISO, UTC after a blank (PostgreSQL)", "2026-12-13 10:15:30.123 UTC [42] LOG:  x",
            utc("2026-12-13T10:15:30Z", 123000000));
        row("ISO, GMT after a blank", "2026-12-13 10:15:30 GMT x", utc("2026-12-13T10:15:30Z"));
        row("ISO, Z after a blank", "2026-12-13 10:15:30 Z x", utc("2026-12-13T10:15:30Z"));
        // Without a zone the TZ rule decides: UTC+1 in December and UTC+2 in July, hence 09:15:30Z
        // and 08:15:30Z.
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
        // Two-digit parts read year first here: 26/12/13 is 2026-12-13.
        row("slashes, two-digit year (Java)", "26/12/13 10:15:30 INFO spark.SparkContext: x",
            utc("2026-12-13T09:15:30Z"));
        row("compact yyMMdd HHmmss", "261213 101530 [Note] InnoDB: x", utc("2026-12-13T09:15:30Z"));
        row("compact with colons", "20261213-10:15:30:123|Step_LSC|30002312|x",
            utc("2026-12-13T09:15:30Z", 123000000));
        // Hour, minute and second may be single digits, and the part after the last colon is
        // milliseconds: 45 gives 45000000 ns.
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
        // The Unix rows are UTC although they carry no zone. Ten digits are seconds and thirteen
        // are milliseconds.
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
        // Both stamps name the same second, so the one with milliseconds is kept. In the next row
        // the ISO date is a year later, and the first stamp, without a fraction, wins.
        row("two stamps that agree: the finer one wins", "1765620930 2025-12-13 10:15:30.123Z x",
            utc("2025-12-13T10:15:30Z", 123000000));
        row("two stamps that disagree: the first wins", "1765620930 2026-12-13 10:15:30.123Z x",
            utc("2025-12-13T10:15:30Z"));
        // The number after the ISO stamp is part of the message, not a second stamp to compare.
        row("a number in the message is no stamp", "2026-12-13 10:15:30Z 1765620930.5 x",
            utc("2026-12-13T10:15:30Z"));
        row("two stamps alike: the first wins", "2026-12-13T10:00:00Z seen 2026-12-13T11:00:00Z",
            utc("2026-12-13T10:00:00Z"));
        // Shapes found by the recogniser rather than a fixed list.
        row("zone abbreviation (PostgreSQL)", "2026-11-02 03:41:07.315 PDT [771] LOG:  x",
            utc("2026-11-02T10:41:07Z", 315000000));
        row("summer time abbreviation", "2026-07-04 18:00:00 CEST x", utc("2026-07-04T16:00:00Z"));
        row("North American winter", "2026-12-13 05:15:30 EST x", utc("2026-12-13T10:15:30Z"));
        row("zone database name", "2026-07-04 12:00:00 America/New_York x",
            utc("2026-07-04T16:00:00Z"));
        row("UT and an offset glued to GMT", "2026-12-13 10:15:30 GMT+02:00 x",
            utc("2026-12-13T08:15:30Z"));
        row("an unknown abbreviation is local", "2026-12-13 10:15:30 IST x",
            utc("2026-12-13T09:15:30Z"));
        // An offset of hours alone counts whole hours: 10:15:30 at +05 is 05:15:30Z.
        row("offset of hours only", "2026-12-13T10:15:30+05 x", utc("2026-12-13T05:15:30Z"));
        // The letter before the month-day is skipped, and the year comes from restart(2026), so
        // W0607 is 2026-06-07.
        row("level letter and month-day (glog)", "W0607 08:09:10.111213 4242 srv.cc:7] x",
            utc("2026-06-07T06:09:10Z", 111213000));
        // The long number after the time is never read as a count since 1970.
        row("a thread id after the stamp", "E1213 15:04:22.619632 1952452992 main.cc:42] x",
            utc("2026-12-13T14:04:22Z", 619632000));
        row("two blanks between date and time", "2026-11-30  21:05:44 status installed x",
            utc("2026-11-30T20:05:44Z"));
        row("MySQL 5.6, yyMMdd", "261104 22:31:09 [Note] x", utc("2026-11-04T21:31:09Z"));
        row("MySQL 5.6, unpadded hour", "261104  3:07:00 InnoDB: x", utc("2026-11-04T02:07:00Z"));
        row("day month-name year, fraction", "07 Nov 2026 22:31:09.874 * Ready", 
            utc("2026-11-07T21:31:09Z", 874000000));
        row("pid and role, then day and month (Redis)", "5127:M 07 Nov 22:31:09.457 * Ready",
            utc("2026-11-07T21:31:09Z", 457000000));
        row("day first with dashes and an offset", "28-10-2026 06:45:12 +0300 x",
            utc("2026-10-28T03:45:12Z"));
        row("month first with slashes", "10/28/2026 18:50:41 x", utc("2026-10-28T17:50:41Z"));
        row("year first with dots", "2026.10.28 18:50:41 x", utc("2026-10-28T17:50:41Z"));
        row("month name, day, short year", "Oct-28-26 07:08:36 x", utc("2026-10-28T06:08:36Z"));
        row("month name, day, year", "Oct 28 2026 09:24:46 x", utc("2026-10-28T08:24:46Z"));
        // 8:34:08 PM is 20:34:08 local, which is 19:34:08Z.
        row("12-hour clock, afternoon", "Oct 28, 2026 8:34:08 PM org.x.Main x",
            utc("2026-10-28T19:34:08Z"));
        // 12 AM is midnight, so 12:05 AM local is 23:05Z on the day before.
        row("12-hour clock, just after midnight", "Oct 28, 2026 12:05:00 AM x",
            utc("2026-10-27T23:05:00Z"));
        row("French month with a dot", "10.0.0.9 - - [28/oct./2026:10:15:30 +0100] \"GET /\"",
            utc("2026-10-28T09:15:30Z"));
        row("French accented month", "[13/déc./2026:10:15:30 +0100] x", utc("2026-12-13T09:15:30Z"));
        row("German, day with a dot", "28. Okt. 2026 10:15:30 Fehler", utc("2026-10-28T09:15:30Z"));
        row("Spanish month in capitals", "28-DIC-2026 10:15:30 x", utc("2026-12-28T09:15:30Z"));
        row("Dutch month", "28 mrt 2026 10:15:30 x", utc("2026-03-28T09:15:30Z"));
        row("weekday and comma (mail)", "Mon, 9 Nov 2026 10:15:30 +0000 x",
            utc("2026-11-09T10:15:30Z"));
        row("ctime with a zone before the year", "Sun Dec 13 10:15:30 CET 2026 x",
            utc("2026-12-13T09:15:30Z"));
        row("brackets around day-first date", "[28/Oct/2026 17:00:45] \"GET / HTTP/1.1\" 200",
            utc("2026-10-28T16:00:45Z"));
        row("colons in the date", "2026:10:28-17:00:45: x", utc("2026-10-28T16:00:45Z"));
        row("dash between date and time (game server)", "L 10/28/2026 - 01:25:17: \"x\"",
            utc("2026-10-28T00:25:17Z"));
        row("inside a ::-separated prefix", "MainThread::INFO::2026-10-28 07:04:56,101::x",
            utc("2026-10-28T06:04:56Z", 101000000));
        row("inside an XML attribute", "<evt ts=\"2026-10-28T22:02:13.94\" lvl=\"3\"/>",
            utc("2026-10-28T21:02:13Z", 940000000));
        row("after an element's tag", "<W>2026-10-28 16:38:01.818 x", 
            utc("2026-10-28T15:38:01Z", 818000000));
        row("audit record", "type=SYSCALL msg=audit(1765620930.415:4063): arch=c000003e",
            utc("2025-12-13T10:15:30Z", 415000000));
        row("TAI64N label", "@4000000069393d6c1d0d5b1c x", utc("2025-12-10T09:29:06Z", 487414556));
        row("Unix microseconds in brackets", "[1765620930123456] x",
            utc("2025-12-13T10:15:30Z", 123456000));
        row("JSON, ISO string", "{\"level\":\"info\",\"ts\":\"2026-10-28T07:00:20.758Z\",\"msg\":\"x\"}",
            utc("2026-10-28T07:00:20Z", 758000000));
        row("JSON, Unix seconds", "{\"time\":1765609220.315,\"msg\":\"x\"}",
            utc("2025-12-13T07:00:20Z", 315000000));
        row("JSON, nested $date", "{\"t\":{\"$date\":\"2026-10-28T07:00:20.758+00:00\"},\"s\":\"I\"}",
            utc("2026-10-28T07:00:20Z", 758000000));
        row("JSON, milliseconds under @timestamp", "{\"@timestamp\":1765609220315}",
            utc("2025-12-13T07:00:20Z", 315000000));
        // The member search has to step over the nested object and over the brace inside a string
        // before it reaches the timestamp key.
        row("JSON, stamp after a nested object", "{\"ctx\":{\"a\":[1,{\"b\":\"}\"}]},\"timestamp\":\"2026-10-28 07:00:20\"}",
            utc("2026-10-28T06:00:20Z"));
        row("key=value, quoted", "time=\"2026-10-28T07:00:20.220731Z\" level=info msg=x",
            utc("2026-10-28T07:00:20Z", 220731000));
        row("key=value, bare with an offset", "t=2026-10-28T07:00:20+0200 lvl=info msg=x",
            utc("2026-10-28T05:00:20Z"));
        row("key=value, not first", "level=warn ts=1765609220.5 caller=x.go:1",
            utc("2025-12-13T07:00:20Z", 500000000));
        none("a number in a message", "retry count 1765620930 exceeded");
        none("a time in a message", "request took 00:01:30 in total");
        none("a JSON line without a time member", "{\"level\":\"info\",\"msg\":\"2026\"}");
        none("continuation line", "    at com.example.Orders.pay(Orders.java:88)");
        none("empty line", "");
        none("month 13", "2026-13-01 10:00:00 x");
        none("hour 24", "2026-12-13 24:00:00 x");
        // Dates are checked against the month's length and leap years: February has 28 days in
        // 2026 and 29 in 2028.
        none("February 31st", "2026-02-31 10:00:00 x");
        none("February 29th of a common year", "2026-02-29 10:00:00 x");
        row("February 29th of a leap year", "2028-02-29 10:00:00 x", utc("2028-02-29T09:00:00Z"));
        none("inside a longer number", "12026-12-13 10:00:00 x");
        // A time without seconds is still read, with the seconds taken as zero.
        row("no seconds", "2026-12-13 10:00 x", utc("2026-12-13T09:00:00Z"));
        none("unknown month", "Dex 13 10:15:30 host");
        // Digit runs of a length no count since 1970 uses are rejected, up to forty digits.
        none("Unix time with 11 digits", "17656209301 x");
        none("Unix time before 2000", "0946684799 x");
        none("a digit run longer than any count", "31877300120809771001 x");
        none("a digit run of forty", "3187730012080977100131877300120809771001 x");
        // Unlike time=, t= or ts= in the key=value rows, the key id does not lead to a stamp.
        none("a date in the middle of a word", "id=2026-12-13T10:15:30Z x");
    }
    void forms() {
        QFETCH(QByteArray, line);
        QFETCH(bool, found);
        QFETCH(LogInstant, instant);
        // Each line is learned by itself, so every form here must be recognisable from a single
        // line.
        const std::optional<LogInstant> stamp = stampOf(line);
        compareStamp(stamp, found, instant);
    }

    // A file's lines learned together, then read in order: which stamp of a
    // line is its own, and how the file's shape is followed. Each expected
    // instant is UTC, "-" for a line read as a continuation.
    void learning_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        // The syslog prefix has whole seconds and the ISO stamp after it names the same second
        // with milliseconds, so the finer one is used. Both are local: 16:19:48 CET is 15:19:48Z.
        QTest::newRow("a relay's coarse stamp, then the finer one that agrees")
            << QByteArray("Nov 02 16:19:48 lb relay[1]: <13>2026-11-02T16:19:48.143 a\n"
                          "Nov 02 16:19:49 lb relay[1]: <13>2026-11-02T16:19:49.001 b\n")
            << QStringList{"2026-11-02T15:19:48.143Z", "2026-11-02T15:19:49.001Z"};
        // The bracketed stamps fall from 16:19:41 to 16:19:30, so every line is read from the
        // syslog prefix and has no fraction.
        QTest::newRow("a finer stamp in the message that runs backwards loses (proxy)")
            << QByteArray("Nov 02 16:19:48 lb px[1]: 10.0.0.1:5431 [02/Nov/2026:16:19:41.143] a\n"
                          "Nov 02 16:19:49 lb px[1]: 10.0.0.2:5432 [02/Nov/2026:16:19:30.771] b\n"
                          "Nov 02 16:19:50 lb px[1]: 10.0.0.3:5433 [02/Nov/2026:16:19:49.500] c\n")
            << QStringList{"2026-11-02T15:19:48Z", "2026-11-02T15:19:49Z", "2026-11-02T15:19:50Z"};
        // The year comes from restart(2026), so I1102 is 2026-11-02.
        QTest::newRow("a thread id never wins")
            << QByteArray("I1102 15:04:22.619632 1952452992 main.cc:42] a\n"
                          "I1102 15:04:23.000001 1952452992 main.cc:43] b\n")
            << QStringList{"2026-11-02T14:04:22.619Z", "2026-11-02T14:04:23.000Z"};
        // The rising number after rcon is not taken as a clock, and the date behind X is not read,
        // so both lines count as continuations.
        QTest::newRow("an unrecognised prefix: the number in the message is no stamp")
            << QByteArray("X 11/02/2026 @ 01:25:17 rcon 1146003691 a\n"
                          "X 11/02/2026 @ 01:25:18 rcon 1146003692 b\n")
            << QStringList{"-", "-"};
        // Each line keeps its own date shape (dots, slashes, dashes), and every line is still
        // read.
        QTest::newRow("the date's shape changes midway")
            << QByteArray("02.11.2026 10:00:00 a\n02/11/2026 10:00:01 b\n"
                          "2026-11-02 10:00:02 c\n")
            << QStringList{"2026-11-02T09:00:00Z", "2026-11-02T09:00:01Z", "2026-11-02T09:00:02Z"};
        // 13 cannot be a month, so the file is day first and 05/11 is also 5 November.
        QTest::newRow("day first, told by a later line")
            << QByteArray("05/11/2026 10:00:00 a\n13/11/2026 10:00:00 b\n")
            << QStringList{"2026-11-05T09:00:00Z", "2026-11-13T09:00:00Z"};
        // Here 13 sits in the day place, so the file is month first and 05.11 is 11 May, in CEST
        // (UTC+2), hence 08:00Z.
        QTest::newRow("month first, told by a later line")
            << QByteArray("05.11.2026 10:00:00 a\n05.13.2026 10:00:00 b\n")
            << QStringList{"2026-05-11T08:00:00Z", "2026-05-13T08:00:00Z"};
        // When no line settles the order, slashes default to month first and dots to day first, as
        // the next row shows.
        QTest::newRow("never told: slashes month first")
            << QByteArray("05/11/2026 10:00:00 a\n") << QStringList{"2026-05-11T08:00:00Z"};
        QTest::newRow("never told: dots day first")
            << QByteArray("05.11.2026 10:00:00 a\n") << QStringList{"2026-11-05T09:00:00Z"};
        // A stamp without a year at the learned place does not count, so the middle line is a
        // continuation.
        QTest::newRow("a shorter stamp at the place is message text")
            << QByteArray("2026-11-02 10:00:00 a\n11-02 10:00:01 b\n2026-11-02 10:00:02 c\n")
            << QStringList{"2026-11-02T09:00:00Z", "-", "2026-11-02T09:00:02Z"};
        QTest::newRow("local time, a level after it, then a zone in the same minute")
            << QByteArray("2026-11-02 10:00:00 INFO a\n2026-11-02 10:00:01 WARN b\n"
                          "2026-11-02 10:00:02 INFO c\n2026-11-02 10:00:03 UTC d\n"
                          "2026-11-02 10:00:04 INFO e\n")
            << QStringList{"2026-11-02T09:00:00Z", "2026-11-02T09:00:01Z", "2026-11-02T09:00:02Z",
                           "2026-11-02T10:00:03Z", "2026-11-02T09:00:04Z"};
        // On 2026-10-25, 02:00 to 03:00 happens twice. 02:10 and 02:50 are the first pass (CEST,
        // 00:10Z and 00:50Z). 02:05 goes backwards, so it and 02:30 are the second pass (CET,
        // 01:05Z and 01:30Z), and 03:10 CET is 02:10Z.
        QTest::newRow("the repeated hour as the file's order shows it")
            << QByteArray("2026-10-25 02:10:00 a\n2026-10-25 02:50:00 b\n"
                          "2026-10-25 02:05:00 c\n2026-10-25 02:30:00 d\n2026-10-25 03:10:00 e\n")
            << QStringList{"2026-10-25T00:10:00Z", "2026-10-25T00:50:00Z", "2026-10-25T01:05:00Z",
                           "2026-10-25T01:30:00Z", "2026-10-25T02:10:00Z"};
    }
    // Shapes a stamp takes beyond a date and a time side by side, each with a
    // line that must not read as one.
    void shapesByPrinciple_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");  // per line, or "-" for none
        // UTC after the time makes these instants exact, and a tab between date and time is
        // accepted.
        QTest::newRow("date and time parted by a tab")
            << QByteArray("2021-03-04\t07:12:55 UTC a\n2021-03-04\t07:12:58 UTC b\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:58Z"};
        QTest::newRow("the time in brackets after the date")
            << QByteArray("2021-03-04 [07:12:55] a\n2021-03-04 [07:12:58] b\n")
            << QStringList{"2021-03-04T06:12:55Z", "2021-03-04T06:12:58Z"};
        QTest::newRow("date and time under keys of their own")
            << QByteArray("date=2021-03-04 time=07:12:55 a\ndate=2021-03-04 time=07:13:01 b\n")
            << QStringList{"2021-03-04T06:12:55Z", "2021-03-04T06:13:01Z"};
        QTest::newRow("a key that says it is a time")
            << QByteArray("cat=x devTime=2021-03-04 07:12:55.120000 a\n"
                          "cat=x devTime=2021-03-04 07:12:56.120000 b\n")
            << QStringList{"2021-03-04T06:12:55.120Z", "2021-03-04T06:12:56.120Z"};
        // A ten-digit value under created_at is read as Unix seconds.
        QTest::newRow("created_at, a count since 1970")
            << QByteArray("id=1 created_at=1614841975 a\nid=2 created_at=1614841976 b\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:56Z"};
        QTest::newRow("day, month name and year run together")
            << QByteArray("[04Mar2021 07:12:55.120] a\n[04Mar2021 07:12:56.120] b\n")
            << QStringList{"2021-03-04T06:12:55.120Z", "2021-03-04T06:12:56.120Z"};
        // A signed three-digit tail after the dotted time is minutes. -300 is five hours behind,
        // so 07:12:55 becomes 12:12:55Z, and +060 gives 06:12:56Z.
        QTest::newRow("DB2's offset in minutes")
            << QByteArray("2021-03-04-07.12.55.120000-300 a\n2021-03-04-07.12.56.120000+060 b\n")
            << QStringList{"2021-03-04T12:12:55.120Z", "2021-03-04T06:12:56.120Z"};
        // Four digits are hours and minutes instead, so -0500 gives the same instant as -300
        // above.
        QTest::newRow("four digits after a dotted time are hours and minutes")
            << QByteArray("2021-03-04-07.12.55.120000-0500 a\n")
            << QStringList{"2021-03-04T12:12:55.120Z"};
        // Only milliseconds are compared, so .1234567 shows as 55.123Z.
        QTest::newRow("a JSON line behind a composer's prefix")
            << QByteArray("web  | {\"level\":\"info\",\"ts\":1614841975.1234567,\"msg\":\"x\"}\n"
                          "web  | {\"level\":\"info\",\"ts\":1614841976.5,\"msg\":\"y\"}\n")
            << QStringList{"2021-03-04T07:12:55.123Z", "2021-03-04T07:12:56.500Z"};
        QTest::newRow("a JSON line's own time before a stamp quoted in a value")
            << QByteArray("{\"log\":\"[2021-02-28T07:12:00Z] x\",\"time\":\"2021-03-04T07:12:55Z\"}\n"
                          "{\"log\":\"[2021-02-28T07:13:00Z] y\",\"time\":\"2021-03-04T07:12:56Z\"}\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:56Z"};
        // A time with no date falls on 1970-01-01 local, so 07:12:55 CET is 06:12:55Z.
        QTest::newRow("a time of day behind a process id")
            << QByteArray("4242 07:12:55.120000 open(\n4243 07:12:56.120000 close(\n")
            << QStringList{"1970-01-01T06:12:55.120Z", "1970-01-01T06:12:56.120Z"};
        QTest::newRow("a time glued to the text after it")
            << QByteArray("07:12:55[Worker] a\n07:12:56[Worker] b\n")
            << QStringList{"1970-01-01T06:12:55Z", "1970-01-01T06:12:56Z"};
        // 27 cannot be a month, so the file is month/day/year, and GMT makes the times UTC.
        QTest::newRow("two-digit parts, month/day/year as the values tell")
            << QByteArray("[10/27/21 07:12:55:120 GMT] a\n[03/04/22 07:12:56:120 GMT] b\n")
            << QStringList{"2021-10-27T07:12:55.120Z", "2022-03-04T07:12:56.120Z"};
        // 21/10/27 fits year/month/day, so that reading is kept.
        QTest::newRow("two-digit parts that fit year first stay so")
            << QByteArray("21/10/27 07:12:55 GMT a\n21/10/28 07:12:56 GMT b\n")
            << QStringList{"2021-10-27T07:12:55Z", "2021-10-28T07:12:56Z"};
        // .000001 and .000201 both compare as .000, because learning() checks milliseconds only.
        QTest::newRow("a count since 1970 after a process id")
            << QByteArray("4242 1614841975.000001 open(\n4242 1614841975.000201 read(\n"
                          "4243 1614841976.5 close(\n")
            << QStringList{"2021-03-04T07:12:55.000Z", "2021-03-04T07:12:55.000Z",
                           "2021-03-04T07:12:56.500Z"};
        QTest::newRow("a count in the fifth field of an export")
            << QByteArray("99123 node-17 unix.hw state_change 1614841975 1 x\n"
                          "99124 node-17 unix.hw state_change 1614841976 1 y\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:56Z"};
        // A column of counts is a clock only if it keeps rising. A drop, or a value that never
        // changes, leaves every line unread.
        QTest::newRow("a column that goes back is no clock")
            << QByteArray("worker 1614841975 bytes\nworker 1614841971 bytes\nworker 1614849975 bytes\n")
            << QStringList{"-", "-", "-"};
        QTest::newRow("a column that never changes is no clock")
            << QByteArray("tid 1700000000 x\ntid 1700000000 y\ntid 1700000000 z\n")
            << QStringList{"-", "-", "-"};
        // One drop after three rising lines is enough to reject the column for the whole file.
        QTest::newRow("a thread id that runs forward only at first")
            << QByteArray("t 1614841975 a\nt 1614841976 b\nt 1614841977 c\nt 1614000000 d\n"
                          "t 1614841979 e\n")
            << QStringList{"-", "-", "-", "-", "-"};
        // The zoneless syslog prefix and the zoned ISO stamp disagree, and the zoned one names the
        // instant.
        QTest::newRow("two stamps: the one with a zone is the instant")
            << QByteArray("Mar  4 12:42:55 host app: 2021-03-04T07:12:55Z a\n"
                          "Mar  4 12:42:57 host app: 2021-03-04T07:12:57Z b\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:57Z"};
        QTest::newRow("two stamps: a count since 1970 is the instant")
            << QByteArray("2021-03-04 12:42:55 [1614841975] a\n2021-03-04 12:42:56 [1614841976] b\n")
            << QStringList{"2021-03-04T07:12:55Z", "2021-03-04T07:12:56Z"};
        // The syslog stamp has no year, so 2019 comes from the dated stamp in the message, not
        // from restart(2026).
        QTest::newRow("two stamps: the year comes from the dated one")
            << QByteArray("Mar  4 07:12:55 host: done 2019-03-04 07:12:55 a\n"
                          "Mar  4 07:12:58 host: done 2019-03-04 07:12:58 b\n")
            << QStringList{"2019-03-04T06:12:55Z", "2019-03-04T06:12:58Z"};
        // Both stamps carry dates and disagree, so the first one, in local time, is kept.
        QTest::newRow("two stamps that tell different instants: the first")
            << QByteArray("2021-03-04 07:12:55 job 2021-03-04T01:02:03Z a\n"
                          "2021-03-04 07:12:58 job 2021-03-04T01:05:04Z b\n")
            << QStringList{"2021-03-04T06:12:55Z", "2021-03-04T06:12:58Z"};
        // A bare time after a word is message text, unlike the process-id rows, where a number
        // before the time is allowed.
        QTest::newRow("a time behind a word is message text")
            << QByteArray("worker 07:12:55 a\nworker 07:12:56 b\n") << QStringList{"-", "-"};
        // The key counts ends in ts but is not taken as a time key, so 17 is not read.
        QTest::newRow("a count under a key that only ends like one")
            << QByteArray("level=info counts=17 x\nlevel=info counts=18 y\n")
            << QStringList{"-", "-"};
    }
    // QFETCH reads the rows of the slot that is running, so this slot checks its own table with
    // learning().
    void shapesByPrinciple() { learning(); }

    void learning() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        // Every file ends in '\n'. chopped(1) drops that last newline, so the split gives no empty
        // final line.
        const QList<QByteArray> lines = file.chopped(1).split('\n');
        StampLearner learner(builtInStampForms());
        for (const QByteArray& line : lines) learner.offer(view(line), line.size() + 1);
        const std::optional<StampPlace> place = learner.result();
        // A file with no learned place passes only if every expected entry is "-".
        QVERIFY(place || expected.count(QStringLiteral("-")) == expected.size());
        if (!place) return;
        // The clock comes from the learner itself. restart(2026) gives yearless stamps their year.
        std::optional<StampClock> clock = learner.clock(std::nullopt, 0);
        clock->restart(2026);
        // All lines go through one clock in file order, which the repeated-hour row depends on.
        for (int k = 0; k < lines.size(); ++k) {
            const std::optional<LogInstant> stamp = clock->instantOf(view(lines[k]));
            const bool found = expected[k] != QStringLiteral("-");
            QVERIFY2(stamp.has_value() == found, lines[k].constData());
            if (!found) continue;
            // Only milliseconds are compared: 619632000 ns counts as 619.
            const QDateTime time = QDateTime::fromString(expected[k], Qt::ISODateWithMs);
            QCOMPARE(stamp->seconds, time.toSecsSinceEpoch());
            QCOMPARE(stamp->nanoseconds / 1000000, qint32(time.time().msec()));
        }
    }

    // Local stamps over two years, one every 97 minutes, in one clock: each
    // gives the instant the C library gives, before, inside and after every
    // change of offset (the offset is looked up once per span, not per minute).
    void localTimeOverTwoYears() {
        const QByteArray first = "2026-01-01 00:00:00 x";
        StampLearner learner(builtInStampForms());
        learner.offer(view(first), first.size() + 1);
        const std::optional<StampPlace> place = learner.result();
        QVERIFY(place);
        // The clock is built by hand as in stampOf, so that one clock can then read every
        // generated line.
        StampClock clock(builtInStampForms()[size_t(place->form)], place->field, place->token);
        clock.setLearned(learner.dayFirst(), learner.withYear());
        clock.restart(2026);
        int checked = 0;
        // 2·366 days in 97-minute steps is about 10867 lines. A step that divides neither an hour
        // nor a day keeps changing the clock time and minute of each line.
        for (std::time_t t = 1767225600; t < 1767225600 + 2 * 366 * 86400; t += 97 * 60) {
            std::tm local{};
            // localtime_r applies the same TZ rule the clock must follow. The printed line is the
            // wall time, and t is the answer expected.
            localtime_r(&t, &local);
            // The repeated hour is the file's order to tell: not this test's.
            if (local.tm_mon == 9 && local.tm_mday >= 25 && local.tm_hour == 2) continue;
            char text[64];
            std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S x", &local);
            // The clock is restarted only once, so its remembered offset must follow each change
            // as the lines cross it.
            const std::optional<LogInstant> stamp = clock.instantOf(text);
            QVERIFY2(stamp && stamp->seconds == t, text);
            ++checked;
        }
        // Since about 10867 steps run, this shows the loop really ran and the skip removed only a
        // few lines.
        QVERIFY(checked > 10000);
    }

    // Instants order across the whole range of four-digit years.
    void yearsFromZeroToNineThousandNineHundredNinetyNine() {
        const std::optional<LogInstant> first = stampOf("0000-01-01T00:00:00Z"),
                                        early = stampOf("0001-06-01T00:00:00Z"),
                                        now = stampOf("2026-12-13T10:15:30Z"),
                                        late = stampOf("2300-01-01T00:00:00Z"),
                                        last = stampOf("9999-12-31T23:59:59.999999999Z");
        QVERIFY(first && early && now && late && last);
        // Year 0000 and a fraction of nine nines test both ends, and the instants must order
        // strictly.
        QVERIFY(*first < *early && *early < *now && *now < *late && *late < *last);
        // kBeforeEveryTime must lie below even the year-0000 instant.
        QVERIFY(kBeforeEveryTime < *first);
    }

    // Random stamps of every year from 0000 to 9999, in several forms: each is
    // read as the calendar says (checked against Qt's own arithmetic for UTC),
    // with no overflow anywhere (the sanitizer build runs this too).
    void randomYearsFuzz() {
        // With a fixed seed the same 20000 cases run each time, so a failure repeats.
        QRandomGenerator random(20261213);
        const std::vector<StampFormInUse>& forms = builtInStampForms();
        // The clock reads the ISO lines at field 0, since each line starts with its stamp.
        StampClock iso(forms[2], 0);
        iso.restart(2026);
        for (int k = 0; k < 20000; ++k) {
            // Days go only up to 28, so every month, February included, has the day.
            const int year = int(random.bounded(10000)), month = int(random.bounded(1, 13)),
                      day = int(random.bounded(1, 29)), hour = int(random.bounded(24)),
                      minute = int(random.bounded(60)), second = int(random.bounded(60));
            // Offsets run from -14:00 to +14:00 in minutes. For example 330 prints as +05:30
            // through the /60 and %60 below.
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
            // The offset is subtracted: 10:00 local at +05:30 is 04:30 UTC. QDate's day count is
            // the reference calendar.
            const qint64 expected = days * 86400 + hour * 3600 + minute * 60 + second - offset * 60;
            QCOMPARE(stamp->seconds, expected);
            // The other forms of the same instant, where they can write the year.
            const QByteArray european = QString::asprintf("%02d.%02d.%04d %02d:%02d:%02d +00:00",
                                                          day, month, year, hour, minute, second)
                                            .toLatin1();
            // The European line is written at +00:00, so its seconds equal the calendar count
            // without an offset. It goes through stampOf, so it is learned from one line.
            const std::optional<LogInstant> again = stampOf(european);
            QVERIFY2(again, european.constData());
            QCOMPARE(again->seconds, days * 86400 + hour * 3600 + minute * 60 + second);
            // Random bytes around a stamp never upset a reader.
            QByteArray noise = line;
            // Four random bytes overwrite random positions, possibly the same one twice.
            for (int b = 0; b < 4; ++b)
                noise[int(random.bounded(int(noise.size())))] = char(random.bounded(256));
            // Every form reads from every start offset. The fields are discarded, because this
            // part only runs readFrom over damaged input.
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
        // On 2026-03-29, 01:59 CET is 00:59Z and 03:00 CEST is 01:00Z.
        QCOMPARE(clock.instantOf("2026-03-29 01:59:00 x")->seconds,
                 utc("2026-03-29T00:59:00Z").seconds);
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00 x")->seconds,
                 utc("2026-03-29T01:00:00Z").seconds);
        // The same stamp text with a different tail gives the same instant again.
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00 y")->seconds,
                 utc("2026-03-29T01:00:00Z").seconds);
        // An explicit offset replaces local time: 03:00 at +05:00 is 22:00Z on the day before.
        QCOMPARE(clock.instantOf("2026-03-29 03:00:00+05:00")->seconds,
                 utc("2026-03-28T22:00:00Z").seconds);
        // Back before the change, the winter offset must be used again, not the summer offset just
        // used for 03:00.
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
        // Field 0 is the stamp at the start of the line, not the backup date later in the first
        // line.
        QCOMPARE(place->field, 0);
        StampClock clock(builtInStampForms()[size_t(place->form)], place->field, place->token);
        clock.restart(2026);
        QVERIFY(clock.instantOf(view(lines[0])));
        // The indented line has a date only further on, so it is a continuation.
        QVERIFY(!clock.instantOf(view(lines[1])));
    }

    // Years of stamps without one: December to January moves on a year; a late
    // December line after January began stays in the year before.
    void yearsOfYearlessStamps() {
        YearTracker years(2026);
        // From December, January moves on to 2027. A December that follows stays in 2026, and the
        // February after it is 2027 again.
        QCOMPARE(years.yearOf(12), 2026);
        QCOMPARE(years.yearOf(1), 2027);
        QCOMPARE(years.yearOf(12), 2026);
        QCOMPARE(years.yearOf(2), 2027);
        // The late December line does not become the current month: month() holds the February.
        QCOMPARE(years.month(), 2);
        // December to January in a file last changed in March 2027: began in 2026.
        QCOMPARE(firstYearOfStamps(1, 1, 2027, 3), 2026);
        // Last stamp in December, changed in January: the year before.
        QCOMPARE(firstYearOfStamps(12, 0, 2027, 1), 2026);
        // June stamps in a file changed in December of the same year stay in that year.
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
        // Day 347 of 2026, a common year, is December 13: 334 days through November plus 13.
        QTest::newRow("day of year")
            << QByteArray("%Y.%j %H:%M:%S") << QByteArray("2026.347 10:15:30") << true
            << utc("2026-12-13T09:15:30Z");
        // %s counts seconds since 1970 in UTC, after the literal @.
        QTest::newRow("epoch seconds") << QByteArray("@%s") << QByteArray("@1765620930 x") << true
                                       << utc("2025-12-13T10:15:30Z");
        QTest::newRow("two-digit year, literal text")
            << QByteArray("[%y-%m-%d|%H:%M:%S]") << QByteArray("[26-12-13|10:15:30] x") << true
            << utc("2026-12-13T09:15:30Z");
        // April has 30 days, so the 31st gives no stamp.
        QTest::newRow("a day the month does not have")
            << QByteArray("%d|%m|%Y %H:%M:%S") << QByteArray("31|04|2026 10:15:30 x") << false
            << LogInstant{};
        // The pattern has no dashes or colons, so a dashed line does not match.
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
        // The compiled pattern becomes the only form. The lambda holds compiled by reference,
        // which stays alive throughout stampOf.
        const std::vector<StampFormInUse> forms = {
            {"pattern", [&](std::string_view t, StampFields& f) { return compiled->read(t, f); }}};
        const std::optional<LogInstant> stamp = stampOf(line, forms);
        compareStamp(stamp, found, instant);
    }

    // Bounds counted back from now, against a fixed clock (local time: CET).
    void relativeTimeBounds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // UTC
        // now is the fixed clock below: 11:15:30 CET is 10:15:30Z.
        QTest::newRow("now") << "now"
                             << "2026-12-13T10:15:30Z";
        // today is local midnight: 00:00 CET on the 13th is 23:00Z on the 12th, and Yesterday,
        // capital Y included, is one day before that.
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
        // A blank after the sign is allowed: 10:15:30 less 90 s is 10:14:00.
        QTest::newRow("seconds, a blank") << "- 90s"
                                          << "2026-12-13T10:14:00Z";
        QTest::newRow("in words") << "1 hour ago"
                                  << "2026-12-13T09:15:30Z";
        // -1.5h is ninety minutes back, 08:45:30Z.
        QTest::newRow("a fraction") << "-1.5h"
                                    << "2026-12-13T08:45:30Z";
        // An unknown unit, a count reaching before year 0, or a count too long to hold gives no
        // bound, written as an empty expected string.
        QTest::newRow("not a unit") << "-3 fortnights"
                                    << "";
        QTest::newRow("before 1970") << "-30000d"
                                     << "1944-10-24T10:15:30Z";
        QTest::newRow("before the year 0") << "-1000000000d"
                                           << "";
        QTest::newRow("beyond any count") << "-99999999999999999999d"
                                          << "";
    }
    void relativeTimeBounds() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 12, 13), QTime(11, 15, 30));  // local time
        const std::optional<LogInstant> bound = parseTimeBound(text, now);
        QCOMPARE(bound.has_value(), !expected.isEmpty());
        // The bound's presence is checked first, so it is compared only when one is expected.
        if (bound) compareStamp(bound, true, utc(expected.toLatin1().constData()));
    }

    void timePatternErrors_data() {
        QTest::addColumn<QByteArray>("pattern");
        // A pattern needs a date part. An unknown directive or a trailing % also fails, and each
        // failure must leave a message in error.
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

    // A stamp's text is compared with the one before in words and halves of
    // them, overlapping: a difference in any byte of any length is seen.
    void sameBytesEveryLength() {
        const QByteArray text = "2026-12-13T10:05:01.123Z worker";
        // Lengths 0 to 24 are each checked: equal bytes must match, and a change at any position
        // within the length must not.
        for (int n = 0; n <= 24; ++n) {
            QVERIFY(stamps::sameBytes(text.constData(), QByteArray(text).constData(), size_t(n)));
            for (int at = 0; at < n; ++at) {
                QByteArray other = text;
                // XOR with 0x20 flips a single bit, for example '2' (0x32) becomes 0x12.
                other[at] = char(other[at] ^ 0x20);
                QVERIFY2(!stamps::sameBytes(text.constData(), other.constData(), size_t(n)),
                         qPrintable(QStringLiteral("%1 bytes, at %2").arg(n).arg(at)));
            }
        }
    }
};

VARROWBY_CORE_TEST_MAIN(TestStamps)
#include "tst_stamps.moc"
