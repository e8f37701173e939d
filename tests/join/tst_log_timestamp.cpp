/*
 * Table-driven tests of LogClock::find, which searches a raw log line for its first stamp and
 * returns it as nanoseconds since 1970 in UTC. Each row holds a line, the year and month the file
 * was last changed, whether a stamp must be found, and the instant expected from utc(). The change
 * year and month only matter for syslog stamps, which carry no year. initTestCase fixes the time
 * zone before any row runs, so rows in local time convert the same way on every machine.
 */
#include "join/log_timestamp.h"
#include "support/test_main.h"

#include <QDateTime>
#include <ctime>

using namespace varrowby;

namespace {

// An instant written as UTC, with nanoseconds beyond the second.
LogInstant utc(const char* iso, qint64 nanoseconds = 0) {
    // Every argument ends in Z, so the parsed QDateTime is UTC and the result does not depend on
    // the TZ set for the test.
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    // Whole seconds are scaled to nanoseconds and the fraction is added:
    // utc("2026-12-13T09:15:30Z", 500000000) is half a second past that second.
    return time.toSecsSinceEpoch() * 1000000000 + nanoseconds;
}

}  // namespace

class TestLogTimestamp : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Central European time, with its summer time, written out so that no
        // time zone database is needed.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // tzset makes the C library read the new TZ now, before any local conversion, instead of
        // keeping the zone it read at start-up.
        tzset();
    }

    void instants_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("changedYear");  // of the file, for syslog stamps
        QTest::addColumn<int>("changedMonth");
        QTest::addColumn<bool>("found");
        QTest::addColumn<qint64>("instant");
        // Year and month default to December 2026, so rows whose stamps carry their own year need
        // not spell them out.
        const auto row = [](const char* name, const QByteArray& line, LogInstant instant,
                            int year = 2026, int month = 12) {
            QTest::newRow(name) << line << year << month << true << qint64(instant);
        };
        const auto none = [](const char* name, const QByteArray& line) {
            QTest::newRow(name) << line << 2026 << 12 << false << qint64(0);
        };
        row("ISO, Z", "2026-12-13T10:15:30Z INFO x", utc("2026-12-13T10:15:30Z"));
        row("ISO, blank, fraction, +hh:mm", "2026-12-13 10:15:30.5+01:00 x",
            utc("2026-12-13T09:15:30Z", 500000000));
        row("ISO, comma fraction, -hhmm", "2026-12-13T10:15:30,123456789-0230",
            utc("2026-12-13T12:45:30Z", 123456789));
        row("ISO, fraction beyond nanoseconds", "2026-12-13T10:15:30.1234567891Z",
            utc("2026-12-13T10:15:30Z", 123456789));
        row("ISO, +hhmm", "2026-12-13T10:15:30+0530", utc("2026-12-13T04:45:30Z"));
        // No zone means the TZ rule applies: CET is UTC+1 in December and CEST is UTC+2 in July,
        // giving 09:15:30Z and 08:15:30Z.
        row("ISO, local winter time", "2026-12-13 10:15:30 local", utc("2026-12-13T09:15:30Z"));
        row("ISO, local summer time", "2026-07-01 10:15:30 local", utc("2026-07-01T08:15:30Z"));
        row("ISO after a prefix", "[worker-3] 2026-12-13T10:15:30Z", utc("2026-12-13T10:15:30Z"));
        row("syslog", "Dec 13 10:15:30 host sshd[1]: x", utc("2026-12-13T09:15:30Z"));
        // The file changed in January 2027, so "Jan 5" falls in 2027, and 00:00:01 CET is
        // 23:00:01Z on the day before.
        row("syslog, day padded with a blank", "Jan  5 00:00:01 host x",
            utc("2027-01-04T23:00:01Z"), 2027, 1);
        row("syslog, day padded with a zero", "Jan 05 00:00:01 host x", utc("2027-01-04T23:00:01Z"),
            2027, 1);
        // December comes after the change month January, so this stamp must belong to the year
        // before, 2026.
        row("syslog, month after the change: year before", "Dec 31 23:59:59 host x",
            utc("2026-12-31T22:59:59Z"), 2027, 1);
        row("web server", "10.0.0.1 - - [13/Dec/2026:10:15:30 -0500] \"GET / HTTP/1.1\" 200",
            utc("2026-12-13T15:15:30Z"));
        row("the first one wins", "2026-12-13T10:00:00Z seen [13/Dec/2026:11:00:00 +0000]",
            utc("2026-12-13T10:00:00Z"));
        // A stamp must begin within the first 64 bytes: at offset 63 it is found, and at 64 in the
        // next row it is not.
        row("starts at byte 63", QByteArray(63, ' ') + "2026-12-13T10:00:00Z",
            utc("2026-12-13T10:00:00Z"));
        none("starts at byte 64", QByteArray(64, ' ') + "2026-12-13T10:00:00Z");
        none("continuation line", "    at com.example.Orders.pay(Orders.java:88)");
        none("empty line", "");
        none("month 13", "2026-13-01 10:00:00 x");
        none("hour 24", "2026-12-13 24:00:00 x");
        // The year's four digits must not be the tail of a longer number.
        none("inside a longer number", "12026-12-13 10:00:00 x");
        none("no seconds", "2026-12-13 10:00 x");
        none("unknown month", "Dex 13 10:15:30 host");
        none("web server without offset", "[13/Dec/2026:10:15:30] x");
    }
    void instants() {
        QFETCH(QByteArray, line);
        QFETCH(int, changedYear);
        QFETCH(int, changedMonth);
        QFETCH(bool, found);
        QFETCH(qint64, instant);
        LogClock clock(changedYear, changedMonth);
        const std::optional<LogInstant> stamp =
            clock.find(std::string_view(line.constData(), size_t(line.size())));
        // The presence check comes first, so *stamp is read only when a stamp exists.
        QCOMPARE(stamp.has_value(), found);
        if (found) QCOMPARE(qint64(*stamp), instant);
    }

    // The minute remembered for local time must not leak into another day.
    void localTimeAcrossTheSummerChange() {
        LogClock clock(2026, 12);
        QCOMPARE(qint64(*clock.find("2026-03-29 01:59:00 x")), qint64(utc("2026-03-29T00:59:00Z")));
        QCOMPARE(qint64(*clock.find("2026-03-29 03:00:00 x")), qint64(utc("2026-03-29T01:00:00Z")));
        // 2026-03-29 is the last Sunday of March. 01:59 CET is 00:59Z and 03:00 CEST is 01:00Z.
        // Going back to 01:59:30 must use the winter offset again, not the summer one just used.
        QCOMPARE(qint64(*clock.find("2026-03-29 01:59:30 x")), qint64(utc("2026-03-29T00:59:30Z")));
    }
};

VARROWBY_CORE_TEST_MAIN(TestLogTimestamp)
#include "tst_log_timestamp.moc"
