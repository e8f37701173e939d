#include "cli/option_table.h"
#include "join/run/run_join.h"
#include "join/request/path_list_host.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <csignal>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// The last word of each line of `out`, in order: the entries' names.
QString lastWords(const QString& out) {
    QStringList words;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        words << line.section(QLatin1Char(' '), -1);
    return words.join(QLatin1Char(' '));
}

// What standard error says of a file the merge by time found no stamps in.
QString noStamps(const QString& name, QStringView firstLine) {
    return QStringLiteral("varrowby: %1: no timestamps recognised; its lines come first (its first "
                          "line: \"%2\"; --time-format reads other stamps)\n")
        .arg(name, firstLine.toString());
}

// What the window's engine writes for the same files.
QByteArray engineJoin(const QString& direction, const QStringList& paths, const QByteArray& sep,
                      const QString& output) {
    PathListHost host(paths);
    JoinRequest request;
    request.direction = direction == QStringLiteral("vertical")     ? JoinDirection::Vertical
                        : direction == QStringLiteral("horizontal") ? JoinDirection::Horizontal
                                                                    : JoinDirection::ByTime;
    request.fileCount = int(paths.size());
    request.separator = sep;
    request.outputPath = output;
    runJoin(request, host);
    return readFile(output);
}

// `content` compressed by a compression tool (gzip, bzip2, xz, zstd).
QByteArray compressWith(const QString& tool, const QByteArray& content,
                        const QStringList& options = {}) {
    QProcess compress;
    compress.start(tool, QStringList{QStringLiteral("-c")} + options);
    compress.write(content);
    compress.closeWriteChannel();
    compress.waitForFinished();
    return compress.readAllStandardOutput();
}

// `content` in xz's smallest preset, its header then changed to ask for a
// dictionary of size code `dictionaryCode` (36: 1 GiB) with its check mended.
QByteArray xzWithDictionary(const QByteArray& content, int dictionaryCode) {
    QByteArray xz = compressWith(QStringLiteral("xz"), content, {QStringLiteral("-0")});
    constexpr int kBlockHeader = 12;  // after the stream header
    const int headerSize = (uchar(xz[kBlockHeader]) + 1) * 4;
    const int properties = int(xz.indexOf(QByteArray("\x21\x01", 2), kBlockHeader)) + 2;
    xz[properties] = char(dictionaryCode);
    const uLong check = crc32(0, reinterpret_cast<const Bytef*>(xz.constData() + kBlockHeader),
                              uInt(headerSize - 4));
    for (int k = 0; k < 4; ++k) xz[kBlockHeader + headerSize - 4 + k] = char(check >> (8 * k));
    return xz;
}

QByteArray gzip(const QByteArray& bytes) {
    QByteArray out(int(compressBound(uLong(bytes.size()))) + 64, '\0');
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// The command line's vertical join of these contents, as cat gives it: each
// file's bytes, and a line end only after a last line that has none.
QByteArray asCat(const QList<QByteArray>& contents, const QByteArray& lineEnd = "\n") {
    QByteArray joined;
    for (const QByteArray& content : contents)
        joined += content + (content.isEmpty() || content.endsWith('\n') ? QByteArray() : lineEnd);
    return joined;
}

// A file system of 1 MB in a temporary folder for as long as this lives: a
// disk that fills up. Needs root; no path where it cannot be mounted.
struct SmallFileSystem {
    QTemporaryDir base;
    QString path;
    explicit SmallFileSystem(const char* options = "size=1m") {
        const QString at = base.filePath(QStringLiteral("fs"));
        if (QDir().mkdir(at) &&
            QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", QString::fromLatin1(options), "tmpfs", at}) == 0)
            path = at;
    }
    ~SmallFileSystem() {
        if (!path.isEmpty()) QProcess::execute(QStringLiteral("umount"), {path});
    }
};

// Fixture files a.log, b.log and c.log with entries that interleave in time.
struct Files {
    QTemporaryDir dir;
    QStringList paths;
    Files() {
        paths << writeFile(dir.filePath(QStringLiteral("a.log")),
                           "2026-12-13T10:00:01Z a1\n2026-12-13T10:00:04Z a2\n  at A.run\n");
        paths << writeFile(dir.filePath(QStringLiteral("b.log")),
                           "2026-12-13T10:00:02Z b1\r\n2026-12-13T10:00:03Z b2\r\n");
        paths << writeFile(dir.filePath(QStringLiteral("c.log")), "c1 \xe9\0tail");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    // One engine: the bytes are those the window writes, to standard output or a file.
    void sameBytesAsTheWindow_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("horizontal, tab") << "horizontal" << QByteArray("\t");
        QTest::newRow("horizontal, none") << "horizontal" << QByteArray();
        QTest::newRow("time") << "time" << QByteArray();
    }
    void sameBytesAsTheWindow() {
        QFETCH(QString, direction);
        QFETCH(QByteArray, separator);
        Files f;
        const QByteArray expected = engineJoin(direction, f.paths, separator, f.path("window.log"));
        QVERIFY(!expected.isEmpty());
        QStringList arguments{QStringLiteral("--join=") + direction,
                              QStringLiteral("--line-end=crlf")};
        if (direction == QStringLiteral("horizontal"))
            arguments << QStringLiteral("--separator=") + QString::fromLocal8Bit(separator);
        const Run piped = runProgram(arguments + f.paths);
        QCOMPARE(piped.err, direction == QStringLiteral("time")
                                ? noStamps(f.paths[2], u"c1 \uFFFD")
                                : QString());
        QCOMPARE(piped.status, 0);
        QCOMPARE(piped.out, expected);
        const Run toFile =
            runProgram(arguments + QStringList{"--output=" + f.path("out.log")} + f.paths);
        QCOMPARE(toFile.status, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(readFile(f.path("out.log")), expected);
    }

    // The vertical join is cat's on the command line, the window's in the window:
    // a line end only where a file's last line has none, labels or not.
    void verticalAsCat_data() {
        QTest::addColumn<bool>("labelled");
        QTest::newRow("plain") << false;
        QTest::newRow("labelled") << true;
    }
    void verticalAsCat() {
        QFETCH(bool, labelled);
        Files f;
        const QString empty = writeFile(f.path("empty.log"), "");
        const QStringList files{f.paths[0], f.paths[1], empty, f.paths[2]};
        const Run run = runProgram(QStringList{"--line-end=crlf"} +
                                   (labelled ? QStringList{"--label"} : QStringList()) + files);
        QCOMPARE(run.status, 0);
        QByteArray expected;
        if (!labelled) {
            expected = asCat({readFile(f.paths[0]), readFile(f.paths[1]), "", readFile(f.paths[2])},
                             "\r\n");
        } else {
            const QByteArray a = f.paths[0].toLocal8Bit() + ": ", b = f.paths[1].toLocal8Bit() + ": ",
                             c = f.paths[2].toLocal8Bit() + ": ";
            expected = a + "2026-12-13T10:00:01Z a1\n" + a + "2026-12-13T10:00:04Z a2\n" + a +
                       "  at A.run\n" + b + "2026-12-13T10:00:02Z b1\r\n" + b +
                       "2026-12-13T10:00:03Z b2\r\n" + c + readFile(f.paths[2]) + "\r\n";
        }
        QCOMPARE(run.out, expected);
        // The window's own rule: a line end after every file.
        QCOMPARE(engineJoin(QStringLiteral("vertical"), f.paths, {}, f.path("window.log")),
                 readFile(f.paths[0]) + "\r\n" + readFile(f.paths[1]) + "\r\n" +
                     readFile(f.paths[2]) + "\r\n");
    }

    // Where the inputs and the output share a file system in memory, the
    // vertical join copies in the kernel: the bytes are cat's all the same,
    // into a file and into standard output redirected to one, with a
    // compressed input and a file of several copy steps among them.
    void verticalCopiedInTheKernel() {
        QTemporaryDir dir(QStringLiteral("/dev/shm/varrowby-test-XXXXXX"));
        if (!dir.isValid()) QSKIP("no file system in memory at /dev/shm");
        // Compared by their hashes, written block by block: a child forked
        // from a large test would count its size in a later test's peak.
        QCryptographicHash expected(QCryptographicHash::Sha256);
        QStringList paths;
        const auto add = [&](const QByteArray& content, const QByteArray& joined) {
            paths << writeFile(dir.filePath(QString::number(paths.size()) + QStringLiteral(".log")),
                               content);
            expected.addData(joined);
        };
        add("first\nno end", "first\nno end\n");
        QFile big(dir.filePath(QStringLiteral("big.log")));  // 17 MB: several copy steps
        QVERIFY(big.open(QIODevice::WriteOnly));
        for (int k = 0; big.size() < (17 << 20); ++k) {
            const QByteArray block =
                ("2026-12-13T10:00:00Z line " + QByteArray::number(k) + "\n").repeated(1000);
            QVERIFY(big.write(block) == block.size());
            expected.addData(block);
        }
        big.close();
        paths << big.fileName();
        add("", "");
        add(gzip("packed\n"), "packed\n");
        add("x", "x\n");
        const auto hashOf = [](const QString& path) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result()
                                                                         : QByteArray();
        };
        const QString joined = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(runProgram(QStringList{"--output=" + joined} + paths).status, 0);
        QCOMPARE(hashOf(joined), expected.result());
        const QString redirected = dir.filePath(QStringLiteral("out.log"));
        QCOMPARE(runProgram(paths, {}, redirected).status, 0);
        QCOMPARE(hashOf(redirected), expected.result());
        // Appended to (">>"): after what the file held, whatever its position.
        const QByteArray block = QByteArray("a line of a block\n").repeated(4096).left(4095) + "\n";
        const QString aligned = writeFile(dir.filePath(QStringLiteral("block.log")), block);
        const QString appended = writeFile(dir.filePath(QStringLiteral("kept.log")), "kept\n");
        QProcess appending;
        appending.setStandardOutputFile(appended, QIODevice::Append);
        appending.start(QStringLiteral(VARROWBY_EXECUTABLE), {aligned, aligned});
        QVERIFY(appending.waitForFinished(60000));
        QCOMPARE(appending.exitCode(), 0);
        QVERIFY(readFile(appended) == "kept\n" + block + block);
    }

    // A disk that fills up while the kernel copies is named as with writes,
    // and leaves nothing behind.
    void verticalCopyOnAFullDisk() {
        if (::geteuid() != 0) QSKIP("needs root, to mount a small file system");
        const SmallFileSystem disk;
        if (disk.path.isEmpty()) QSKIP("cannot mount a file system here");
        const QString& mountPoint = disk.path;
        const QString input =
            writeFile(mountPoint + QStringLiteral("/in.log"), QByteArray(300 << 10, 'a') + "\n");
        const Run run =
            runProgram({"--output=" + mountPoint + QStringLiteral("/joined.log"), input, input, input});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("No space left on device")), qPrintable(run.err));
        QCOMPARE(folderEntries(mountPoint), QStringList{"in.log"});
    }

    void standardInputWhereTheDashStands() {
        Files f;
        const Run run = runProgram({f.paths[0], QStringLiteral("-"), f.paths[1]}, "from a pipe\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, asCat({readFile(f.paths[0]), "from a pipe\n", readFile(f.paths[1])}));
    }

    // A folder takes joined.log; a file is replaced whole, even a read-only one.
    void outputFolderOrFile() {
        Files f;
        const Run intoFolder = runProgram({"--output=" + f.dir.path(), f.paths[0]});
        QCOMPARE(intoFolder.status, 0);
        QCOMPARE(readFile(f.path("joined.log")), readFile(f.paths[0]));
        const QString earlier = writeFile(f.path("result.txt"), "earlier");
        QVERIFY(QFile::setPermissions(earlier, QFileDevice::ReadOwner));
        const Run intoFile = runProgram({"--output=" + earlier, f.paths[1]});
        QCOMPARE(intoFile.status, 0);
        QCOMPARE(readFile(earlier), readFile(f.paths[1]));
        QCOMPARE(folderEntries(f.dir.path()),
                 (QStringList{"a.log", "b.log", "c.log", "joined.log", "result.txt"}));
    }

    // --output: a folder takes joined.log, a name ending in "/" must be a folder
    // that exists, and "~" is the home folder.
    void outputNamesAFolderOrAFile() {
        Files f;
        const Run missing = runProgram({"--output=" + f.path("missing") + "/", f.paths[0]});
        QCOMPARE(missing.status, 2);
        QCOMPARE(missing.err, "varrowby: " + f.path("missing") + "/: no such folder\n");
        QVERIFY(!QFileInfo::exists(f.path("missing")));
        const Run home = runProgram({QStringLiteral("--output=~/"), f.paths[0]}, {}, {},
                                    {{"HOME", f.dir.path()}});
        QCOMPARE(home.status, 0);
        QCOMPARE(readFile(f.path("joined.log")), readFile(f.paths[0]));
    }

    void unreadableInputReportedAndSkipped() {
        Files f;
        const QString missing = f.path("missing.log");
        const Run run = runProgram({f.paths[0], missing, f.paths[1]});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "varrowby: " + missing + ": No such file or directory\n");
        QCOMPARE(run.out, asCat({readFile(f.paths[0]), readFile(f.paths[1])}));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"--sinse=2026-12-13", "a.log"} << "--sinse: unknown option";
        QTest::newRow("unknown short option") << QStringList{"-x", "a.log"} << "-x: unknown option";
        QTest::newRow("switch given a value")
            << QStringList{"--label=yes", "a.log"} << "--label: takes no value";
        QTest::newRow("value missing at the end")
            << QStringList{"a.log", "--output"} << "--output: needs a value (PATH)";
        QTest::newRow("window not first")
            << QStringList{"a.log", "--window"} << "--window must come first";
        QTest::newRow("no files") << QStringList{"--join=vertical"} << "no files to join";
        QTest::newRow("separator without horizontal")
            << QStringList{"--join=time", "--separator=,", "a.log"}
            << "--separator goes with --join=horizontal only";
        QTest::newRow("unknown direction")
            << QStringList{"--join=diagonal", "a.log"}
            << "unknown --join 'diagonal': vertical, horizontal or time";
        QTest::newRow("time format without time") << QStringList{"--time-format=%Y", "a.log"}
                                                  << "--time-format goes with --join=time only";
        QTest::newRow("time format without a date")
            << QStringList{"--join=time", "--time-format=%H:%M:%S", "a.log"}
            << "the time format has no date part (%Y, %y, %m, %d, %e, %b, %j or %s)";
        QTest::newRow("time format, unknown directive")
            << QStringList{"--join=time", "--time-format=%Y %Q", "a.log"}
            << "unknown directive %Q in the time format";
        QTest::newRow("label with horizontal")
            << QStringList{"--join=horizontal", "--label", "a.log"}
            << "--label goes with --join=vertical or --join=time";
        QTest::newRow("since without time")
            << QStringList{"--since=2026-12-13", "a.log"} << "--since goes with --join=time only";
        QTest::newRow("until not a time") << QStringList{"--join=time", "--until=someday", "a.log"}
                                          << "--until: 'someday' is not a date or a date and time";
        QTest::newRow("since not before until")
            << QStringList{"--join=time", "--since=now", "--until=-1h", "a.log"}
            << "--since must be before --until";
        QTest::newRow("standard input twice") << QStringList{"--join=horizontal", "-", "a.log", "-"}
                                              << "'-' (standard input) may be named only once";
        QTest::newRow("a day the month does not have")
            << QStringList{"--join=time", "--since=2026-02-31", "a.log"}
            << "--since: '2026-02-31' is not a date or a date and time";
        QTest::newRow("February 29th outside a leap year")
            << QStringList{"--join=time", "--until=2026-02-29T10:00", "a.log"}
            << "--until: '2026-02-29T10:00' is not a date or a date and time";
        QTest::newRow("an hour past the day's end")
            << QStringList{"--join=time", "--until=2026-12-13 24:00:01", "a.log"}
            << "--until: '2026-12-13 24:00:01' is not a date or a date and time";
        QTest::newRow("a bound before the year 0")
            << QStringList{"--join=time", "--since=-1000000000d", "a.log"}
            << "--since: '-1000000000d' is not a date or a date and time";
        QTest::newRow("a shift beyond any count")
            << QStringList{"--join=time", "--shift=a.log=99999999999999999999d", "a.log"}
            << "--shift: '99999999999999999999d' is not an offset such as +3s, -1.5s or +2h";
        QTest::newRow("unknown line end")
            << QStringList{"--line-end=cr", "a.log"} << "unknown --line-end 'cr': lf or crlf";
    }
    // The manual page names exactly the options of the table, and the README
    // every one of them (beside other programs' options it mentions).
    void documentedOptionsAreTheTable() {
        QSet<QString> table;
        for (const OptionSpec& option : commandLineOptions()) table << QLatin1String(option.name);
        const QRegularExpression named(QStringLiteral(R"(--([a-z][a-z-]*))"));
        const auto namedIn = [&](QString text) {
            text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
            QSet<QString> names;
            for (const QRegularExpressionMatch& match : named.globalMatch(text))
                names << match.captured(1);
            return names;
        };
        const QString manual = QString::fromUtf8(readFile(VARROWBY_SOURCE_DIR "/docs/varrowby.1"));
        QCOMPARE(namedIn(manual), table);
        const QSet<QString> readme =
            namedIn(QString::fromUtf8(readFile(VARROWBY_SOURCE_DIR "/README.md")));
        QVERIFY(readme.contains(table));
        // An unknown option shown as an example, and options of zstd and cmake.
        const QSet<QString> others{"sinse", "long", "prefix", "install"};
        QCOMPARE(readme - table, others);
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("varrowby: " + message + "\nUsage: varrowby [--join="),
                 qPrintable(run.err));
    }

    // --label: every line, continuation lines too, begins with its file's name
    // as given, as grep -H writes it.
    void labels_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("standardInput");
        QTest::addColumn<QString>("expected");  // %1: a.log's path, %2: b.log's
        QTest::newRow("vertical") << "vertical" << false
                                  << "%1: 2026-12-13T10:00:01Z a1\n%1: 2026-12-13T10:00:04Z a2\n"
                                     "%1:   at A.run\n%2: 2026-12-13T10:00:02Z b1\r\n"
                                     "%2: 2026-12-13T10:00:03Z b2\r\n";
        QTest::newRow("time") << "time" << false
                              << "%1: 2026-12-13T10:00:01Z a1\n%2: 2026-12-13T10:00:02Z b1\n"
                                 "%2: 2026-12-13T10:00:03Z b2\n%1: 2026-12-13T10:00:04Z a2\n"
                                 "%1:   at A.run\n";
        QTest::newRow("time, standard input")
            << "time" << true
            << "%1: 2026-12-13T10:00:01Z a1\n(standard input): 2026-12-13T10:00:02Z b1\n"
               "(standard input): 2026-12-13T10:00:03Z b2\n%1: 2026-12-13T10:00:04Z a2\n"
               "%1:   at A.run\n";
    }
    void labels() {
        QFETCH(QString, direction);
        QFETCH(bool, standardInput);
        QFETCH(QString, expected);
        Files f;
        const QString second = standardInput ? QStringLiteral("-") : f.paths[1];
        const Run run = runProgram({"--join=" + direction, "--label", f.paths[0], second},
                                   standardInput ? readFile(f.paths[1]) : QByteArray());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromLocal8Bit(run.out), expected.replace(QStringLiteral("%1"), f.paths[0])
                                                      .replace(QStringLiteral("%2"), f.paths[1]));
    }

    // --since and --until keep the entries at or after the one and before the
    // other; bounds in UTC, with an offset, or in local time; lines without an
    // instant are left out.
    void timeWindow_data() {
        QTest::addColumn<QStringList>("bounds");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("UTC, until left out")
            << QStringList{"--since=2026-12-13T10:00:02Z", "--until=2026-12-13 10:00:04Z"}
            << QByteArray("2026-12-13T10:00:02Z b1\n2026-12-13T10:00:03Z b2\n");
        QTest::newRow("local time (CET), since kept")
            << QStringList{"--since=2026-12-13 11:00:03"}
            << QByteArray("2026-12-13T10:00:03Z b2\n2026-12-13T10:00:04Z a2\n  at A.run\n");
        QTest::newRow("offset and fraction") << QStringList{"--since=2026-12-13T11:00:03.5+01:00"}
                                             << QByteArray("2026-12-13T10:00:04Z a2\n  at A.run\n");
        QTest::newRow("a date is its midnight")
            << QStringList{"--until=2026-12-13"} << QByteArray();
        QTest::newRow("minutes only") << QStringList{"--until=2026-12-13T10:00Z"} << QByteArray();
        QTest::newRow("counted back from now: everything")
            << QStringList{"--since=-36500d", "--until=now"}
            << QByteArray(
                   "2026-12-13T10:00:01Z a1\n2026-12-13T10:00:02Z b1\n"
                   "2026-12-13T10:00:03Z b2\n2026-12-13T10:00:04Z a2\n  at A.run\n");
    }
    void timeWindow() {
        QFETCH(QStringList, bounds);
        QFETCH(QByteArray, expected);
        Files f;
        const Run run = runProgram(QStringList{"--join=time"} + bounds + f.paths, {}, {},
                                   {{"TZ", "CET-1CEST,M3.5.0,M10.5.0/3"}});  // c.log has no stamps
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected);
        QCOMPARE(run.err, noStamps(f.paths[2], u"c1 \uFFFD"));
    }

    // The command line ends lines with LF unless asked for the window's CR LF.
    void lineEnds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("horizontal, default")
            << QStringList{"--join=horizontal", "--separator=,"} << QByteArray("x1,y1\nx2\n");
        QTest::newRow("horizontal, crlf")
            << QStringList{"--join=horizontal", "--separator=,", "--line-end=crlf"}
            << QByteArray("x1,y1\r\nx2\r\n");
        QTest::newRow("vertical, lf")
            << QStringList{"--line-end=lf"} << QByteArray("x1\r\nx2\ny1\n");
        QTest::newRow("vertical, crlf")
            << QStringList{"--line-end=crlf"} << QByteArray("x1\r\nx2\r\ny1\r\n");
        QTest::newRow("time, crlf")
            << QStringList{"--join=time", "--line-end=crlf"} << QByteArray("x1\r\nx2\r\ny1\r\n");
    }
    void lineEnds() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        Files f;
        const QString x = writeFile(f.path("x.txt"), "x1\r\nx2");
        const QString y = writeFile(f.path("y.txt"), "y1");
        const Run run = runProgram(arguments + QStringList{x, y});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected);
    }

    // Every assumption made to read a file's stamps is said once, on standard
    // error; a file read without one says nothing.
    void stampWarnings_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");  // after "varrowby: <file>: "
        QTest::newRow("an ambiguous zone") << QByteArray("2026-12-13 10:15:30 IST a\n"
                                                         "2026-12-13 10:15:31 IST b\n")
                                           << "zone IST not known; read as local time";
        QTest::newRow("slashes never told")
            << QByteArray("05/11/2026 10:00:00 a\n")
            << "day and month could not be told apart; read as month/day";
        QTest::newRow("dots never told")
            << QByteArray("05.11.2026 10:00:00 a\n")
            << "day and month could not be told apart; read as day/month";
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QTest::newRow("stamps years away")
            << QByteArray("2031-11-14 10:00:00 a\n2031-11-15 10:00:00 b\n")
            << "stamps read as 2031-11-14 … 2031-11-15, more than a year from the file's last "
               "change (" + today + "); give --time-format if this is wrong";
        QTest::newRow("local stamps beside stamps with a zone")
            << QByteArray("Dec 13 12:42:55 host app: " + QDate::currentDate().toString(Qt::ISODate).toUtf8() +
                          "T07:12:55Z a\nDec 13 12:42:57 host app: " +
                          QDate::currentDate().toString(Qt::ISODate).toUtf8() + "T07:12:57Z b\n")
            << "local stamps are UTC+05:30, as the stamps with a zone on the same lines tell; "
               "those are read";
        QTest::newRow("two-digit parts never told")
            << QByteArray(QDate::currentDate().toString(QStringLiteral("yy/MM/dd")).toUtf8() +
                          " 10:00:00 a\n")
            << "year, month and day of two digits each could not be told apart; read as "
               "year/month/day";
        QTest::newRow("nothing assumed") << QByteArray("13.11.2026 10:00:00 a\n") << QString();
    }
    void stampWarnings() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        Files f;
        const QString log = writeFile(f.path("w.log"), content);
        const Run run = runProgram({"--join=time", log}, {}, {}, {{"LC_ALL", "C.UTF-8"}});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, content);
        QCOMPARE(run.err, said.isEmpty() ? QString() : "varrowby: " + log + ": " + said + "\n");
    }

    // The merge by time names each file it found no stamps in, and still joins it.
    void filesWithoutStampsWarned() {
        Files f;
        const QString plain = writeFile(f.path("p.log"), "plain\n");
        const Run run = runProgram({"--join=time", f.paths[2], f.paths[0], plain});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, noStamps(f.paths[2], u"c1 \uFFFD") + noStamps(plain, u"plain"));
        QCOMPARE(run.out, readFile(f.paths[2]) + "\nplain\n" + readFile(f.paths[0]));
        // Standard input is named as its labels name it.
        const Run piped = runProgram({"--join=time", "-"}, "no stamp here\n");
        QCOMPARE(piped.err, noStamps(QStringLiteral("(standard input)"), u"no stamp here"));
    }

    // The common options have short forms, as the coreutils' do.
    void shortOptions() {
        Files f;
        const QString folder = f.path("out");
        QVERIFY(QDir().mkdir(folder));
        const Run shortForm = runProgram(
            QStringList{"-j", "horizontal", "-s;", "-o", folder + "/"} + f.paths.mid(0, 2));
        QCOMPARE(shortForm.status, 0);
        const QByteArray viaShort = readFile(folder + "/joined.log");
        const Run longForm =
            runProgram(QStringList{"--join=horizontal", "--separator=;"} + f.paths.mid(0, 2));
        QCOMPARE(viaShort, longForm.out);
        const Run labelled = runProgram(QStringList{"-l", "-jtime"} + f.paths.mid(0, 1));
        QVERIFY(labelled.out.startsWith((f.paths[0] + ": 2026-12-13T10:00:01Z a1\n").toUtf8()));
        const Run help = runProgram({"--help"});
        for (const char* entry : {"-j, --join", "-s, --separator", "-o, --output", "-l, --label"})
            QVERIFY2(help.out.contains(entry), entry);
    }

    // Entries out of order within a file come out in time order, to a pipe
    // (each file checked first), to a file (taken back and written again) and
    // from standard input.
    void outOfOrderEntriesSorted_data() {
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("fromStandardInput");
        QTest::newRow("to a pipe") << false << false;
        QTest::newRow("to a file") << true << false;
        QTest::newRow("from standard input, to a pipe") << false << true;
        QTest::newRow("from standard input, to a file") << true << true;
    }
    void outOfOrderEntriesSorted() {
        QFETCH(bool, toFile);
        QFETCH(bool, fromStandardInput);
        Files f;
        // A web server writes a request's line when it ends, stamped with its start.
        const QByteArray late = "10.0.0.1 - - [13/Dec/2026:10:00:09 +0000] \"GET /slow\" 200\n"
                                "10.0.0.2 - - [13/Dec/2026:10:00:02 +0000] \"GET /a\" 200\n"
                                "10.0.0.3 - - [13/Dec/2026:10:00:05 +0000] \"GET /b\" 200\n";
        const QString web = writeFile(f.path("access.log"), late);
        const QString app = writeFile(f.path("app.log"), "2026-12-13T10:00:04Z app\n");
        const QString out = f.path("joined.log");
        QStringList arguments{"--join=time", fromStandardInput ? QStringLiteral("-") : web, app};
        if (toFile) arguments << "--output=" + out;
        const Run run = runProgram(arguments, fromStandardInput ? late : QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(toFile ? readFile(out) : run.out,
                 QByteArray("10.0.0.2 - - [13/Dec/2026:10:00:02 +0000] \"GET /a\" 200\n"
                            "2026-12-13T10:00:04Z app\n"
                            "10.0.0.3 - - [13/Dec/2026:10:00:05 +0000] \"GET /b\" 200\n"
                            "10.0.0.1 - - [13/Dec/2026:10:00:09 +0000] \"GET /slow\" 200\n"));
    }

    // Times of day without a date (strace -tt) take the date of the file's last
    // change, a day forward at each turn past midnight, so that the last one is
    // not after that change.
    void timesOfDayAcrossMidnight() {
        Files f;
        const QString times = writeFile(f.path("trace.log"), "23:59:58.100000 open(\"a\")\n"
                                                             "23:59:59.900000 read(3)\n"
                                                             "00:00:01.000000 close(3)\n");
        QFile file(times);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(0, 5), Qt::UTC),
                                 QFileDevice::FileModificationTime));
        file.close();
        const QString dated = writeFile(f.path("app.log"), "2026-12-12T23:59:59Z app a\n"
                                                           "2026-12-13T00:00:00Z app b\n");
        const Run run = runProgram({"--join=time", times, dated}, {}, {}, {{"TZ", "UTC"}});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("23:59:58.100000 open(\"a\")\n2026-12-12T23:59:59Z app a\n"
                                     "23:59:59.900000 read(3)\n2026-12-13T00:00:00Z app b\n"
                                     "00:00:01.000000 close(3)\n"));
    }

    // A file's clock: its stamps without a zone read in a zone given for it,
    // or for all files, and its instants moved by a shift; its lines stay as
    // they are. "a" is a.log, "b" b.log, the machine's zone UTC.
    void shiftAndZone_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("order");  // the entries as written, or the usage error
        QTest::newRow("as written") << QStringList{} << "b1 a1 a2";
        QTest::newRow("one file in a named zone") << QStringList{"--zone=a=Europe/Berlin"}
                                                  << "a1 b1 a2";
        QTest::newRow("every file at an offset; a stamp's own zone stays")
            << QStringList{"--zone=+01:00"} << "a1 b1 a2";
        QTest::newRow("an abbreviation") << QStringList{"--zone=a=CET"} << "a1 b1 a2";
        QTest::newRow("a clock an hour ahead") << QStringList{"--shift=a=-1h"} << "a1 b1 a2";
        QTest::newRow("a fraction of a second")
            << QStringList{"--shift=b=+3599.5s"} << "a1 b1 a2";
        QTest::newRow("both, two files") << QStringList{"--zone=a=UTC", "--shift", "b=+1h"}
                                         << "a1 b1 a2";
        QTest::newRow("a shift without its file")
            << QStringList{"--shift=+3s"} << "--shift: '+3s' does not begin with one of the files";
        QTest::newRow("not an offset") << QStringList{"--shift=a=soon"}
                                       << "--shift: 'soon' is not an offset";
        QTest::newRow("not a zone") << QStringList{"--zone=Mars/Olympus"}
                                    << "--zone: 'Mars/Olympus' is not a zone";
    }
    void shiftAndZone() {
        QFETCH(QStringList, options);
        QFETCH(QString, order);
        Files f;
        writeFile(f.path("a"), "2026-12-13 10:00:00 a1\n2026-12-13 10:00:10 a2\n");
        writeFile(f.path("b"), "2026-12-13T09:00:05Z b1\n");
        const Run run = runProgram(QStringList{"--join=time"} + options + QStringList{"a", "b"}, {},
                                   {}, {{"TZ", "UTC"}}, f.dir.path());
        if (order.startsWith(QStringLiteral("--"))) {
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.startsWith("varrowby: " + order), qPrintable(run.err));
            return;
        }
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(lastWords(QString::fromUtf8(run.out)), order);
    }

    // --clip-to keeps every file's entries within one file's span, widened by
    // --context, and within --since and --until too.
    void clipTo_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("kept");  // the entries' names, or the error
        QTest::newRow("the job's span") << QStringList{"--clip-to=job"}
                                        << "start s10 s15 end s20";
        QTest::newRow("with context") << QStringList{"--clip-to", "job", "--context=2s"}
                                      << "s09 start s10 s15 end s20 s21";
        QTest::newRow("and a bound of its own")
            << QStringList{"--clip-to=job", "--since=2026-12-13T10:00:15Z"} << "s15 end s20";
        QTest::newRow("context without a file") << QStringList{"--context=2s"}
                                                << "--context goes with --clip-to";
        QTest::newRow("not one of the files") << QStringList{"--clip-to=other"}
                                              << "--clip-to: 'other' is not one of the files";
        QTest::newRow("a file without stamps") << QStringList{"--clip-to=plain"}
                                               << "plain: no timestamps recognised";
    }
    void clipTo() {
        QFETCH(QStringList, options);
        QFETCH(QString, kept);
        Files f;
        writeFile(f.path("job"), "2026-12-13T10:00:10Z start\n2026-12-13T10:00:20Z end\n");
        QByteArray service;
        for (const int second : {5, 9, 10, 15, 20, 21, 25})
            service += QStringLiteral("2026-12-13T10:00:%1Z s%1\n")
                           .arg(second, 2, 10, QLatin1Char('0'))
                           .toLatin1();
        writeFile(f.path("svc"), service);
        writeFile(f.path("plain"), "no stamps\n");
        const Run run = runProgram(
            QStringList{"--join=time"} + options + QStringList{"job", "svc", "plain"}, {}, {}, {},
            f.dir.path());
        if (kept.contains(QLatin1Char(':')) || kept.startsWith(QStringLiteral("--"))) {
            QVERIFY(run.status != 0);
            QVERIFY2(run.err.contains(kept), qPrintable(run.err));
            return;
        }
        QCOMPARE(run.status, 0);
        QCOMPARE(lastWords(QString::fromUtf8(run.out)), kept);
    }

    // Colour: each file's label its own, the stamps of the merge dimmed; only
    // when asked for or on a terminal.
    void colours_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("expected");  // %a, %b: the files' names
        QTest::newRow("merge, always")
            << QStringList{"-jtime", "-l", "--color=always"}
            << QByteArray("\x1b[35m%a\x1b[0m: \x1b[2m2026-12-13T10:00:01Z\x1b[0m a1\n"
                          "\x1b[35m%a\x1b[0m:   more\n"
                          "\x1b[32m%b\x1b[0m: \x1b[2mDec 13 10:00:02\x1b[0m host b1\n");
        QTest::newRow("vertical, always")
            << QStringList{"-l", "--color", "always"}
            << QByteArray("\x1b[35m%a\x1b[0m: 2026-12-13T10:00:01Z a1\n\x1b[35m%a\x1b[0m:   more\n"
                          "\x1b[32m%b\x1b[0m: Dec 13 10:00:02 host b1\n");
        QTest::newRow("never") << QStringList{"-jtime", "-l", "--color=never"}
                               << QByteArray("%a: 2026-12-13T10:00:01Z a1\n%a:   more\n"
                                             "%b: Dec 13 10:00:02 host b1\n");
        QTest::newRow("auto, into a pipe") << QStringList{"-jtime", "-l"}
                                           << QByteArray("%a: 2026-12-13T10:00:01Z a1\n%a:   more\n"
                                                         "%b: Dec 13 10:00:02 host b1\n");
        QTest::newRow("not a choice") << QStringList{"--color=sometimes"} << QByteArray();
    }
    void colours() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, expected);
        Files f;
        const QString a = writeFile(f.path("x.log"), "2026-12-13T10:00:01Z a1\n  more\n");
        const QString b = writeFile(f.path("y.log"), "Dec 13 10:00:02 host b1\n");
        const Run run = runProgram(options + QStringList{a, b}, {}, {}, {{"TZ", "UTC"}});
        if (expected.isEmpty()) {
            QCOMPARE(run.status, 2);
            QVERIFY(run.err.startsWith("varrowby: unknown --color 'sometimes'"));
            return;
        }
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected.replace("%a", a.toLocal8Bit()).replace("%b", b.toLocal8Bit()));
    }

    // --follow: after the present content, what two files gain comes out in
    // time order, across a rotation (the old file read to its end first) and
    // while one file stays silent (held no longer than --follow-wait); Ctrl-C
    // ends it with 130, --until once passed with 0.
    void follow() {
        Files f;
        const QString a = writeFile(f.path("a"), "2026-12-13T10:00:01Z a1\n");
        const QString b = writeFile(f.path("b"), "2026-12-13T10:00:02Z b1\n");
        const auto append = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        QProcess program;
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(VARROWBY_EXECUTABLE),
                      {"-jtime", "-f", "--follow-wait=300ms", "--until=2026-12-13T10:00:30Z", a, b});
        QByteArray out;
        const auto shows = [&](const QByteArray& text) {
            out += program.readAllStandardOutput();
            return out.contains(text);
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows("b1\n"), 20000);
        append(b, "2026-12-13T10:00:03Z b2\n  more of b2\n");
        append(a, "2026-12-13T10:00:04Z a2\n");
        QTRY_VERIFY_WITH_TIMEOUT(shows("a2\n"), 20000);
        // Rotated: the old file gains a last line, a new one takes the name.
        QVERIFY(QFile::rename(a, a + ".1"));
        append(a + ".1", "2026-12-13T10:00:05Z a3 in the old file\n");
        writeFile(a, "2026-12-13T10:00:06Z a4 in the new file\n");
        append(b, "2026-12-13T10:00:07Z b3\n");
        QTRY_VERIFY_WITH_TIMEOUT(shows("b3\n"), 20000);
        // b stays silent: a's entry still comes out, after the wait.
        append(a, "2026-12-13T10:00:08Z a5\n");
        QTRY_VERIFY_WITH_TIMEOUT(shows("a5\n"), 20000);
        QCOMPARE(out, QByteArray("2026-12-13T10:00:01Z a1\n2026-12-13T10:00:02Z b1\n"
                                 "2026-12-13T10:00:03Z b2\n  more of b2\n"
                                 "2026-12-13T10:00:04Z a2\n"
                                 "2026-12-13T10:00:05Z a3 in the old file\n"
                                 "2026-12-13T10:00:06Z a4 in the new file\n"
                                 "2026-12-13T10:00:07Z b3\n2026-12-13T10:00:08Z a5\n"));
        // Past --until: following ends by itself.
        append(b, "2026-12-13T10:00:31Z b4\n");
        append(a, "2026-12-13T10:00:32Z a6\n");
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!program.readAllStandardOutput().contains("b4"));

        // Ctrl-C ends it, with everything written so far in place.
        QProcess again;
        again.start(QStringLiteral(VARROWBY_EXECUTABLE), {"-f", a, b});
        QTRY_VERIFY_WITH_TIMEOUT(again.bytesAvailable() > 0, 20000);
        ::kill(pid_t(again.processId()), SIGINT);
        QVERIFY(again.waitForFinished(20000));
        QCOMPARE(again.exitCode(), 130);
    }
    // Following, as writers and rotators do it: what they do to the followed
    // files a and b (A and B stand for their paths), and what must come out
    // after the first pass's lines. Steps: "append a TEXT", "rename a" (away,
    // as a rotation), "fifo a" (a FIFO under the name), "create a TEXT",
    // "pause MS", "await TEXT" (until the output ends so), "signal N".
    void followed_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("status");  // -1: still following at the end
        const QByteArray a1 = "2026-12-13 10:00:01 a1\n", b1 = "2026-12-13 11:00:02 b1\n";
        QTest::newRow("the file's shift and zone order its lines")
            << QStringList{"-jtime", "--follow-wait=3s", "--shift=A=+2h", "--zone=B=+01:00"} << a1
            << b1
            << QByteArrayList{"append a 2026-12-13 10:00:09 a2\n", "append b 2026-12-13 11:00:06 b2\n",
                              "await a2\n"}
            << QByteArray("2026-12-13 11:00:02 b1\n2026-12-13 10:00:01 a1\n"
                          "2026-12-13 11:00:06 b2\n2026-12-13 10:00:09 a2\n")
            << -1;
        QTest::newRow("a line the first pass met half written comes out whole")
            << QStringList{"-jtime", "--follow-wait=300ms"} << a1 + "2026-12-13 10:00:03 a2 fir" << b1
            << QByteArrayList{"pause 300", "append a st half, second half\n", "await half\n"}
            << a1 + b1 + "2026-12-13 10:00:03 a2 first half, second half\n" << -1;
        QTest::newRow("a line written in two pieces while followed comes out whole")
            << QStringList{"-jtime", "--follow-wait=300ms"} << a1 << b1
            << QByteArrayList{"append a 2026-12-13 10:00:03 a2 first half", "pause 500",
                              "append a , second half\n", "await half\n"}
            << a1 + b1 + "2026-12-13 10:00:03 a2 first half, second half\n" << -1;
        QTest::newRow("labels keep their colour, lines their CR LF")
            << QStringList{"--label", "--color=always"} << a1 << b1
            << QByteArrayList{"append a x\r\n", "await x\r\n"}
            << "\x1b[35mA\x1b[0m: " + a1 + "\x1b[32mB\x1b[0m: " + b1 + "\x1b[35mA\x1b[0m: x\r\n"
            << -1;
        QTest::newRow("a FIFO under a followed name holds nothing up")
            << QStringList{} << a1 << b1
            << QByteArrayList{"rename a", "fifo a", "pause 300", "append b b2\n", "await b2\n"}
            << a1 + b1 + "b2\n" << -1;
        QTest::newRow("compressed data written under a new file's name is not followed")
            << QStringList{} << a1 << b1
            << QByteArrayList{"rename a", "create a ", "pause 300", "gzip a", "pause 300",
                              "append b b2\n", "await b2\n"}
            << a1 + b1 + "b2\n" << -1;
        QTest::newRow("a line longer than is held goes out in pieces before its end")
            << QStringList{} << a1 << b1
            << QByteArrayList{"append a " + QByteArray(2 << 20, 'x'), "await xxxxxxxx",
                              "append a \n", "await x\n"}
            << a1 + b1 + QByteArray(2 << 20, 'x') + "\n" << -1;
        QTest::newRow("an ending signal writes every complete line first")
            << QStringList{"-jtime", "--follow-wait=5s"} << a1 << b1
            << QByteArrayList{"append a 2026-12-13 10:00:03 a2\n2026-12-13 10:00:05 a3\n"
                              "2026-12-13 10:00:07 a4\n",
                              "append b 2026-12-13 10:00:04 b2\n2026-12-13 10:00:06 b3\n"
                              "2026-12-13 10:00:08 b4\n",
                              "pause 300", "append a 2026-12-13 10:00:09 half a line", "signal 15"}
            << a1 + b1 + "2026-12-13 10:00:03 a2\n2026-12-13 10:00:04 b2\n2026-12-13 10:00:05 a3\n"
                         "2026-12-13 10:00:06 b3\n2026-12-13 10:00:07 a4\n2026-12-13 10:00:08 b4\n"
            << 143;
    }
    void followed() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArrayList, steps);
        QFETCH(QByteArray, expected);
        QFETCH(int, status);
        Files f;
        const QString pathA = writeFile(f.path("a"), a), pathB = writeFile(f.path("b"), b);
        for (QString& argument : arguments)
            argument.replace(QLatin1String("A="), pathA + "=").replace(QLatin1String("B="), pathB + "=");
        expected.replace("A\x1b", QFile::encodeName(pathA) + "\x1b")
            .replace("B\x1b", QFile::encodeName(pathB) + "\x1b");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), QStringList{"-f"} + arguments + QStringList{pathA, pathB});
        QByteArray out;
        const auto endsWith = [&](const QByteArray& text) {
            out += program.readAllStandardOutput();
            return out.endsWith(text);
        };
        // The first pass: both files' first lines.
        QTRY_VERIFY_WITH_TIMEOUT(endsWith("") && out.contains("a1\n") && out.contains("b1\n"), 20000);
        const auto pathOf = [&](const QByteArray& name) { return name == "a" ? pathA : pathB; };
        for (const QByteArray& step : steps) {
            const QList<QByteArray> words = step.split(' ');
            const QByteArray verb = words.value(0), name = words.value(1);
            const QByteArray text = step.mid(verb.size() + name.size() + 2);
            if (verb == "append" || verb == "create") {
                QFile file(pathOf(name));
                QVERIFY(file.open(verb == "append" ? QIODevice::Append : QIODevice::WriteOnly));
                QCOMPARE(file.write(text), text.size());
            } else if (verb == "gzip") {
                QFile file(pathOf(name));
                QVERIFY(file.open(QIODevice::Append));
                file.write(gzip("compressed line\n"));
            } else if (verb == "rename") {
                QVERIFY(QFile::rename(pathOf(name), pathOf(name) + ".1"));
            } else if (verb == "fifo") {
                QVERIFY(::mkfifo(QFile::encodeName(pathOf(name)).constData(), 0600) == 0);
            } else if (verb == "pause") {
                QTest::qWait(name.toInt());
            } else if (verb == "await") {
                const QByteArray awaited = step.mid(6);
                QTRY_VERIFY_WITH_TIMEOUT(endsWith(awaited), 20000);
            } else if (verb == "signal") {
                ::kill(pid_t(program.processId()), name.toInt());
                QVERIFY(program.waitForFinished(20000));
            }
        }
        if (status == -1) {
            program.kill();
            QVERIFY(program.waitForFinished(20000));
        } else {
            QCOMPARE(program.exitCode(), status);
        }
        out += program.readAllStandardOutput();
        QCOMPARE(out, expected);
        if (steps.contains("fifo a"))
            QVERIFY2(program.readAllStandardError().contains(
                         QFile::encodeName(pathA) + ": not followed: not a regular file"),
                     "the FIFO is named");
    }

    // A failed output ends following with the status of any failed write, a
    // closed pipe with 141, quietly.
    void followingIntoAFailedOutput() {
        Files f;
        const QString a = writeFile(f.path("a"), "a1\n");
        const Run full = runProgram({"-f", a}, {}, QStringLiteral("/dev/full"));
        QCOMPARE(full.status, 2);
        QCOMPARE(full.err, QStringLiteral("varrowby: standard output: No space left on device\n"));
        QProcess head, program;
        program.setStandardOutputProcess(&head);
        head.start(QStringLiteral("head"), {QStringLiteral("-n1")});
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), {"-f", a});
        QVERIFY(head.waitForFinished(20000));
        QFile file(a);
        QVERIFY(file.open(QIODevice::Append));
        file.write("a2\n");
        file.close();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 141);
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    // A followed file that the output is appended to is not followed: what
    // is written there would come back without end.
    void followedOutputLeftOut() {
        Files f;
        const QString a = writeFile(f.path("a"), "a1\n"), b = writeFile(f.path("b"), "b1\n");
        QProcess program;
        program.setStandardOutputFile(a, QIODevice::Append);
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), {"-f", a, b});
        QTRY_COMPARE_WITH_TIMEOUT(readFile(a), QByteArray("a1\nb1\n"), 20000);
        QFile more(b);
        QVERIFY(more.open(QIODevice::Append));
        more.write("b2\n");
        more.close();
        QTRY_COMPARE_WITH_TIMEOUT(readFile(a), QByteArray("a1\nb1\nb2\n"), 20000);
        QTest::qWait(500);
        program.kill();
        program.waitForFinished();
        QCOMPARE(readFile(a), QByteArray("a1\nb1\nb2\n"));
    }

    // A rotation while the first pass still writes: following goes on from
    // where the first pass stopped in the file it read, then into the new one.
    void rotationDuringTheFirstPass() {
        Files f;
        const QByteArray lines = QByteArray("line of the first pass\n").repeated(20000);
        const QString a = writeFile(f.path("a"), lines);
        QProcess program;
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), {"-f", a});
        QVERIFY(program.waitForStarted());
        // Its first bytes came, and nothing is read after them: the pipe fills
        // and the first pass waits.
        QVERIFY(program.waitForReadyRead(20000));
        QThread::msleep(200);
        QFile old(a);
        QVERIFY(old.open(QIODevice::Append));
        old.write("last line of the old file\n");
        old.close();
        QVERIFY(QFile::rename(a, a + ".1"));
        writeFile(a, "first line of the new file\n");
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput()).endsWith("new file\n"), 20000);
        program.kill();
        program.waitForFinished();
        QCOMPARE(out, lines + "last line of the old file\nfirst line of the new file\n");
    }

    // An ending signal while the first pass of following still writes: what
    // it read is written, then the program ends with the signal's status.
    void signalDuringTheFirstPassOfFollowing() {
        Files f;
        QByteArray lines;
        for (int k = 0; k < 200000; ++k)
            lines += "2026-12-13T10:00:00." + QByteArray::number(100000 + k) + "Z line\n";
        const QString a = writeFile(f.path("a"), lines);
        QProcess program;
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), {"-f", "-jtime", a});
        QVERIFY(program.waitForStarted());
        // Its first bytes came, and nothing is read after them: the pipe fills
        // and the first pass waits.
        QVERIFY(program.waitForReadyRead(20000));
        QThread::msleep(200);
        ::kill(pid_t(program.processId()), SIGTERM);
        QByteArray out;
        QVERIFY(program.waitForFinished(20000));
        out = program.readAllStandardOutput();
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
        QVERIFY(!out.isEmpty());
        QVERIFY(out.endsWith('\n'));
        QVERIFY(lines.startsWith(out));
    }

    // More files than can be open at once: those that cannot be followed are
    // named, the others followed.
    void moreFollowedFilesThanDescriptors() {
        Files f;
        QStringList paths;
        for (int k = 0; k < 100; ++k) paths << writeFile(f.path(qPrintable(QString::number(k))), "x\n");
        QProcess program;
        program.start(QStringLiteral("sh"), QStringList{"-c", "ulimit -n 60; exec \"$@\"", "sh",
                                                        QStringLiteral(VARROWBY_EXECUTABLE), "-f"} +
                                                paths);
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains(QFile::encodeName(paths.last()) + ": not followed"), 20000);
        QFile first(paths.first());
        QVERIFY(first.open(QIODevice::Append));
        first.write("followed\n");
        first.close();
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput()).endsWith("followed\n"), 20000);
        program.kill();
        program.waitForFinished();
        QCOMPARE(out.count("x\n"), 100);
    }

    void followUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("horizontal") << QStringList{"-jhorizontal", "-f", "x"}
                                    << "--follow goes with --join=vertical or --join=time";
        QTest::newRow("into a file") << QStringList{"-f", "-o", "out", "x"}
                                     << "--follow writes to standard output, not --output";
        QTest::newRow("standard input") << QStringList{"-f", "-"}
                                        << "--follow follows files by their names, not standard input";
        QTest::newRow("a wait without following") << QStringList{"--follow-wait=1s", "x"}
                                                  << "--follow-wait goes with --follow";
    }
    void followUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("varrowby: " + error), qPrintable(run.err));
    }

    // A journal file among the inputs is read as journalctl -o short-iso-precise
    // writes it and merged by its entries' own times; --since is handed to the
    // journal, which starts there. The journal is made from export format.
    // A damaged journal is told, never passed over: cut short before it is
    // read, or while it is read (the library's mapping then gives zeros, not
    // SIGBUS), the file is named with how many entries were read, status 1,
    // and what was read is kept.
    void damagedJournal_data() {
        QTest::addColumn<bool>("whileRead");
        QTest::newRow("cut short before it is read") << false;
        QTest::newRow("cut short while it is read") << true;
    }
    void damagedJournal() {
        QFETCH(bool, whileRead);
        const QString remote = QStringLiteral("/usr/lib/systemd/systemd-journal-remote");
        if (!QFileInfo::exists(remote)) QSKIP("needs systemd-journal-remote to make a journal");
        if (whileRead && QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("needs strace, to hold the program while the journal is cut");
#if defined(__SANITIZE_ADDRESS__)
        if (whileRead) QSKIP("the address sanitizer takes SIGBUS for itself");
#endif
        Files f;
        QByteArray exported;
        for (int k = 0; k < 20000; ++k)
            exported += "__REALTIME_TIMESTAMP=" + QByteArray::number(1796119200000000 + k * 1000) +
                        "\n_HOSTNAME=h\nSYSLOG_IDENTIFIER=app\nMESSAGE=entry " +
                        QByteArray::number(k) + " of a journal that is cut short\n\n";
        const QString journal = f.path("live.journal");
        QProcess make;
        make.start(remote, {"-o", journal, writeFile(f.path("e.export"), exported)});
        QVERIFY(make.waitForFinished(60000));
        const Run whole = runProgram({journal});
        QCOMPARE(whole.status, 0);
        QFile file(journal);
        if (!whileRead) {
            QVERIFY(file.resize(file.size() / 4));
            const Run run = runProgram({journal});
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.startsWith("varrowby: " + journal + ": damaged journal: "),
                     qPrintable(run.err));
            return;
        }
        // Each write held a second: the journal is cut while the program waits.
        QProcess program;
        program.start(QStringLiteral("strace"),
                      {"-f", "-qq", "-o", "/dev/null", "-e", "trace=write", "-e",
                       "inject=write:delay_enter=1000000", QStringLiteral(VARROWBY_EXECUTABLE),
                       journal});
        QVERIFY(program.waitForStarted());
        QThread::msleep(500);
        QVERIFY(file.resize(qint64(1) << 20));
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.startsWith("varrowby: " + journal + ": damaged journal: "), qPrintable(err));
        const QByteArray out = program.readAllStandardOutput();
        QVERIFY(out.size() < whole.out.size());
        QVERIFY(whole.out.startsWith(out.left(out.lastIndexOf('\n') + 1)));
    }

    void journalFile() {
        const QString remote = QStringLiteral("/usr/lib/systemd/systemd-journal-remote");
        if (!QFileInfo::exists(remote)) QSKIP("needs systemd-journal-remote to make a journal");
        Files f;
        // A message of two lines goes as a binary field: its length, then its bytes.
        const QByteArray twoLines = "first line\nsecond line";
        const quint64 length = qToLittleEndian(quint64(twoLines.size()));
        const QString exported = writeFile(
            f.path("e.export"),
            "__REALTIME_TIMESTAMP=1796119200250000\n_HOSTNAME=web1\nSYSLOG_IDENTIFIER=nginx\n"
            "_PID=42\n_SYSTEMD_UNIT=nginx.service\nMESSAGE=started\n\n"
            "__REALTIME_TIMESTAMP=1796119202000001\n_HOSTNAME=web1\nSYSLOG_IDENTIFIER=orders\n"
            "_PID=7\n_SYSTEMD_UNIT=orders.service\nMESSAGE\n" +
                QByteArray(reinterpret_cast<const char*>(&length), 8) + twoLines + "\n\n");
        const QString journal = f.path("web1.journal");
        QProcess make;
        make.start(remote, {"-o", journal, exported});
        QVERIFY(make.waitForFinished(30000));
        QVERIFY2(QFileInfo::exists(journal), make.readAllStandardError().constData());
        const QString log = writeFile(f.path("app.log"), "2026-12-01T10:00:01Z app a\n");
        const QList<std::pair<QString, QString>> utc{{"TZ", "UTC"}};
        const Run run = runProgram({"-jtime", "-l", journal, log}, {}, {}, utc);
        QCOMPARE(run.status, 0);
        const QByteArray j = journal.toLocal8Bit() + ": ", a = log.toLocal8Bit() + ": ";
        QCOMPARE(run.out, j + "2026-12-01T10:00:00.250000+0000 web1 nginx[42]: started\n" + a +
                              "2026-12-01T10:00:01Z app a\n" + j +
                              "2026-12-01T10:00:02.000001+0000 web1 orders[7]: first line\n" + j +
                              QByteArray(48, ' ') + "second line\n");
        const Run since =
            runProgram({"-jtime", "--since=2026-12-01T10:00:01Z", journal}, {}, {}, utc);
        QCOMPARE(since.out, "2026-12-01T10:00:02.000001+0000 web1 orders[7]: first line\n" +
                                QByteArray(48, ' ') + "second line\n");
    }

    // A form no built-in reader knows, named by a pattern.
    void timeFormat() {
        Files f;
        const QString a = writeFile(
            f.path("x.log"), "job 13|12|2026 at 10h15m30 a1\njob 13|12|2026 at 10h15m50 a2\n");
        const QString b = writeFile(f.path("y.log"), "job 13|12|2026 at 10h15m40 b1\n");
        const Run guessed = runProgram({"--join=time", a, b});
        QCOMPARE(guessed.status, 0);
        QVERIFY(guessed.err.contains("no timestamps recognised"));
        const Run run = runProgram({"--join=time", "--time-format=%d|%m|%Y at %Hh%Mm%S", a, b});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out,
                 QByteArray("job 13|12|2026 at 10h15m30 a1\njob 13|12|2026 at 10h15m40 b1\n"
                            "job 13|12|2026 at 10h15m50 a2\n"));
        // A pattern for one file only leaves the others recognised by shape;
        // each file may have its own, and the name may hold an "=".
        const QString iso = writeFile(f.path("z.log"), "2026-12-13T09:15:45Z z1\n");
        const QString c = writeFile(f.path("w=1.log"), "13/12/2026 10-15-35 c1\n");
        const Run own = runProgram({"--join=time", "--time-format=" + a + "=%d|%m|%Y at %Hh%Mm%S",
                                    "--time-format", c + "=%d/%m/%Y %H-%M-%S", a, iso, c},
                                   {}, {}, {{"TZ", "CET-1CEST,M3.5.0,M10.5.0/3"}});
        QCOMPARE(own.status, 0);
        QCOMPARE(own.err, QString());
        QCOMPARE(own.out, QByteArray("job 13|12|2026 at 10h15m30 a1\n13/12/2026 10-15-35 c1\n"
                                     "2026-12-13T09:15:45Z z1\njob 13|12|2026 at 10h15m50 a2\n"));
    }

    // Standard input has no last change: yearless stamps take the current year,
    // and a pipe is read again from what it gave.
    void standardInputWithYearlessStamps() {
        Files f;
        const QByteArray year = QByteArray::number(QDate::currentDate().year());
        const QString dated = writeFile(f.path("d.log"), year + "-01-01T00:00:01 new year\n");
        const Run run = runProgram({"--join=time", "-", dated},
                                   "Dec 31 23:59:59 host last year\nJan  1 00:00:02 host later\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, "Dec 31 23:59:59 host last year\n" + year +
                              "-01-01T00:00:01 new year\nJan  1 00:00:02 host later\n");
    }

    void helpAndVersion() {
        const Run help = runProgram({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        // Every option, from the one table that the parser reads too.
        for (const char* option :
             {"--join=vertical|horizontal|time", "--separator=TEXT", "--output=PATH", "--label",
              "--since=TIME", "--until=TIME", "--line-end=lf|crlf", "--time-format=[FILE=]PATTERN",
              "--window", "-h, --help", "-v, --version"})
            QVERIFY2(help.out.contains(option), option);
        QVERIFY(help.out.startsWith("Usage: varrowby [--join="));
        const Run version = runProgram({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("varrowby 1.0\n"));
    }

    // Every option that takes a value takes it after "=" or after a blank, as
    // --help shows it.
    void valuesAfterABlank() {
        Files f;
        const QString early = writeFile(f.path("early.log"),
                                        "2026-12-12T23:00:00 before\n"
                                        "2026-12-13T01:00:00 after\n");
        const QString late = writeFile(f.path("late.log"), "2026-12-13T02:00:00 late\n");
        const QString output = f.path("out.log");
        const Run run =
            runProgram({"--join", "time", "--since", "2026-12-13", "--until", "2026-12-13T02:00",
                        "--line-end", "crlf", "--output", output, early, late});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(readFile(output), QByteArray("2026-12-13T01:00:00 after\r\n"));
        const Run sideBySide =
            runProgram({"--join", "horizontal", "--separator", "|", early, late});
        QCOMPARE(sideBySide.out, QByteArray("2026-12-12T23:00:00 before|2026-12-13T02:00:00 late\n"
                                            "2026-12-13T01:00:00 after\n"));
    }

    // A full device for standard output, a size limit for a file: status 2, and
    // nothing partial where the file was to go.
    void writeFailures() {
        Files f;
        const QByteArray big(3 << 20, 'x');
        const QString input = writeFile(f.path("big.log"), big);
        const Run full = runProgram({input}, {}, QStringLiteral("/dev/full"));
        QCOMPARE(full.status, 2);
        QCOMPARE(full.err, QStringLiteral("varrowby: standard output: No space left on device\n"));
        const QString output = writeFile(f.path("joined.log"), "earlier");
        Run limited;
        {
            FileSizeLimit limit(1 << 20);
            limited = runProgram({"--output=" + output, input});
        }
        QCOMPARE(limited.status, 2);
        QVERIFY2(limited.err.startsWith("varrowby: " + output + ": "), qPrintable(limited.err));
        QCOMPARE(readFile(output), QByteArray("earlier"));
        QCOMPARE(folderEntries(f.dir.path()),
                 (QStringList{"a.log", "b.log", "big.log", "c.log", "joined.log"}));
    }

    // Rotated logs: every member of a .gz file is read; a damaged one keeps what
    // came before the damage and is reported; other names are read as they are.
    void compressedInputs() {
        Files f;
        const QString two =
            writeFile(f.path("syslog.2.gz"), gzip("first member\n") + gzip("second member\n"));
        const QString damaged =  // cut short: its end is missing
            writeFile(f.path("syslog.3.gz"), gzip(QByteArray(200000, 'd') + "\nend\n").left(200));
        const QString notCompressed = writeFile(f.path("plain.gz"), "not gzip\n");
        const QString padded =
            writeFile(f.path("syslog.4.gz"), gzip("padded\n") + QByteArray(1024, '\0'));
        const Run paddedRun = runProgram({padded});
        QCOMPARE(paddedRun.err, QString());
        QCOMPARE(paddedRun.out, QByteArray("padded\n"));
        const Run run = runProgram({two, damaged, notCompressed});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "varrowby: " + damaged +
                              ": truncated gzip data: the file ends inside a stream\n");
        QVERIFY(run.out.startsWith("first member\nsecond member\n"));
        QVERIFY(run.out.endsWith("\nnot gzip\n"));
        // What came before the damage, then a line end where its last line has none.
        const QByteArray kept = run.out.mid(27, run.out.size() - 27 - 10);
        QVERIFY(kept.size() > 0 && kept.count('d') == kept.size());
        QVERIFY(run.out.endsWith("d\nnot gzip\n"));
    }

    // Rotated logs compressed by logrotate's tools are known by their first
    // bytes, whatever their names, and read decompressed.
    void compressionsByTheirFirstBytes_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("name");
        QTest::newRow("gzip") << "gzip"
                              << "syslog.2.gz";
        QTest::newRow("bzip2") << "bzip2"
                               << "syslog.3.bz2";
        QTest::newRow("xz") << "xz"
                            << "syslog.4.xz";
        QTest::newRow("zstd") << "zstd"
                              << "syslog.5.zst";
        QTest::newRow("gzip under a plain name") << "gzip"
                                                 << "syslog.2";
        QTest::newRow("zstd under a .gz name") << "zstd"
                                               << "syslog.6.gz";
    }
    void compressionsByTheirFirstBytes() {
        QFETCH(QString, tool);
        QFETCH(QString, name);
        Files f;
        QByteArray content;
        for (int k = 0; k < 20000; ++k)
            content += "Dec 13 10:" + QByteArray::number(10 + k / 1000) + ":00 host cron[" +
                       QByteArray::number(k) + "]: job ran\n";
        const QString path = writeFile(f.path(qPrintable(name)), compressWith(tool, content));
        QVERIFY(readFile(path) != content);
        const Run run = runProgram({path});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(run.out == asCat({content}));
        // Twice in a row, and through standard input, as one stream after another.
        const Run twice = runProgram({"-"}, readFile(path) + readFile(path));
        QVERIFY(twice.out == asCat({content + content}));
    }

    // A rotated set in every compression, merged by time, oldest file first.
    void rotatedSetMergedByTime() {
        Files f;
        const QList<std::pair<QString, QByteArray>> set = {
            {"xz", "Dec 13 10:00:03 host a: third\n"},
            {"zstd", "Dec 13 10:00:02 host a: second\n"},
            {"bzip2", "Dec 13 10:00:01 host a: first\n"}};
        QStringList paths;
        int k = 4;
        for (const auto& [tool, content] : set) {
            paths << writeFile(f.path(qPrintable(QStringLiteral("syslog.%1").arg(k--))),
                               compressWith(tool, content));
        }
        const Run run = runProgram(QStringList{"--join=time"} + paths);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out,
                 QByteArray("Dec 13 10:00:01 host a: first\nDec 13 10:00:02 host a: second\n"
                            "Dec 13 10:00:03 host a: third\n"));
    }

    // A damaged .xz is reported like an unreadable file, keeping what came before.
    // Damaged compressed input: every byte decoded before the damage is
    // written, at least what the format's own tool writes (bzcat drops the
    // rest of its last 5,000-byte read), then the file is named with the
    // damage; a fault found only at the end (a checksum) keeps every byte.
    void damagedCompressedInput_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("checkFromTheEnd");  // where the checksum's byte stands
        const std::pair<const char*, int> tools[] = {{"gzip", 6}, {"bzip2", 3}, {"xz", 8}, {"zstd", 2}};
        for (const auto& [tool, check] : tools)
            for (const char* damage : {"a byte flipped", "cut short", "a bad checksum"})
                QTest::addRow("%s, %s", tool, damage) << tool << damage << check;
    }
    void damagedCompressedInput() {
        QFETCH(QString, tool);
        QFETCH(QString, damage);
        QFETCH(int, checkFromTheEnd);
        Files f;
        QByteArray content;
        for (int k = 0; k < 300000; ++k) content += QByteArray::number(k) + "\n";
        QByteArray compressed = compressWith(tool, content);
        if (damage == QStringLiteral("a byte flipped"))
            compressed[compressed.size() * 9 / 10] = char(compressed[compressed.size() * 9 / 10] ^ 0x55);
        else if (damage == QStringLiteral("cut short"))
            compressed.truncate(compressed.size() * 9 / 10);
        else
            compressed[compressed.size() - checkFromTheEnd] =
                char(compressed[compressed.size() - checkFromTheEnd] ^ 0x55);
        const QString damaged = writeFile(f.path("syslog.4.z"), compressed);
        QProcess own;
        own.start(tool, {QStringLiteral("-dc"), damaged});
        QVERIFY(own.waitForFinished());
        const QByteArray ownOutput = own.readAllStandardOutput();
        const Run run = runProgram({damaged});
        QCOMPARE(run.status, 1);
        QVERIFY2(QRegularExpression("^varrowby: " + QRegularExpression::escape(damaged) +
                                    ": (damaged|truncated) " + tool + " data")
                     .match(run.err)
                     .hasMatch(),
                 qPrintable(run.err));
        QVERIFY2(run.out.startsWith(ownOutput),
                 qPrintable(QStringLiteral("%1 bytes, %2 wrote %3").arg(run.out.size()).arg(tool).arg(ownOutput.size())));
        // Cut short, all of it is the file's own (and a line end added).
        if (damage == QStringLiteral("cut short")) QVERIFY(content.startsWith(run.out.chopped(1)));
        if (damage == QStringLiteral("a bad checksum") && tool != QStringLiteral("zstd"))
            QCOMPARE(run.out, content);
    }

    // A stream whose header asks for more memory than a run may take is refused
    // before anything is allocated, like damaged data, and the others are joined.
    // A stream is a bomb only where it asks for more memory than its format's
    // own tool grants by default: xz -9 and zstd --long=27 are read, as xzcat
    // and zstdcat read them; more is refused.
    void decompressionBombsRefused_data() {
        QTest::addColumn<QByteArray>("compressed");
        QTest::addColumn<QString>("refused");  // empty: read
        QTest::newRow("xz -9, a 64 MiB dictionary")
            << compressWith(QStringLiteral("xz"), "no bomb\n", {QStringLiteral("-9")}) << QString();
        QTest::newRow("zstd --long=27, a 128 MiB window")
            << compressWith(QStringLiteral("zstd"), "no bomb\n", {QStringLiteral("--long=27")})
            << QString();
        QTest::newRow("xz asking for a 1 GiB dictionary")
            << xzWithDictionary("bomb\n", 36) << QStringLiteral("needs more than 65 MB to decompress");
        QTest::newRow("zstd with a 256 MiB window")
            << compressWith(QStringLiteral("zstd"), "bomb\n", {QStringLiteral("--long=28")})
            << QStringLiteral("needs more than 128 MB to decompress");
    }
    void decompressionBombsRefused() {
        QFETCH(QByteArray, compressed);
        QFETCH(QString, refused);
        Files f;
        const QString input = writeFile(f.path("input.log.x"), compressed);
        const Run run = runProgram({input, f.paths[0]});
        if (refused.isEmpty()) {
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(run.out, "no bomb\n" + readFile(f.paths[0]));
            return;
        }
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "varrowby: " + input + ": " + refused + "\n");
        QCOMPARE(run.out, readFile(f.paths[0]));
    }

    // Text that merely starts with a format's first letters is text.
    void textThatStartsLikeACompressedFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("BZh, a name in a CSV line") << QByteArray("BZhang Wei,42\nLi Na,37\n");
        QTest::newRow("BZh and a level digit") << QByteArray("BZh9 is not a block\n");
        QTest::newRow("gzip's two bytes without deflate") << QByteArray("\x1f\x8bxyz\n");
        QTest::newRow("shorter than any signature") << QByteArray("BZh");
        QTest::newRow("a journal's signature, then text") << QByteArray("LPKSHHRH text\n");
        QTest::newRow("a journal's signature and a long line")
            << QByteArray("LPKSHHRH ") + QByteArray(300, 'x') + "\n";
    }
    void textThatStartsLikeACompressedFile() {
        QFETCH(QByteArray, content);
        Files f;
        const Run run = runProgram({writeFile(f.path("people.csv"), content)});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, asCat({content}));
    }

    // A signal in the middle of a join, kill -9 among them, leaves the earlier
    // output as it was and nothing else; the polite ones end with 128 + signal.
    void signalsLeaveNothing_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGQUIT") << int(SIGQUIT);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void signalsLeaveNothing() {
        QFETCH(int, signal);
        Files f;
        const QString output = writeFile(f.path("joined.log"), "earlier");
        QProcess process;
        process.start(QStringLiteral(VARROWBY_EXECUTABLE), {"--output=" + output, "-"});
        QVERIFY(process.waitForStarted());
        process.write(QByteArray(3 << 20, 'x'));  // more than one buffer: the output is begun
        QVERIFY(process.waitForBytesWritten());
        QTest::qWait(200);
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished());
        if (signal == SIGKILL) {
            QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), 128 + signal);
        }
        QCOMPARE(readFile(output), QByteArray("earlier"));
        QCOMPARE(folderEntries(f.dir.path()),
                 (QStringList{"a.log", "b.log", "c.log", "joined.log"}));
    }

    // A reader that goes away ends the run quietly, as with cat.
    void closedPipe() {
        Files f;
        const QString big = writeFile(f.path("big.log"), QByteArray(8 << 20, 'y'));
        QProcess head;
        QProcess program;
        program.setStandardOutputProcess(&head);
        head.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("10")});
        program.start(QStringLiteral(VARROWBY_EXECUTABLE), {big});
        QVERIFY(program.waitForFinished());
        QVERIFY(head.waitForFinished());
        QCOMPARE(program.exitCode(), 141);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(head.readAllStandardOutput(), QByteArray(10, 'y'));
    }

    // Outputs that are not regular files are written into, as a shell would.
    void outputIntoAFifo() {
        Files f;
        const QByteArray fifo = QFile::encodeName(f.path("pipe"));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        QProcess reader;
        reader.start(QStringLiteral("cat"), {f.path("pipe")});
        QVERIFY(reader.waitForStarted());
        const Run run = runProgram({"--output=" + f.path("pipe"), f.paths[0]});
        QCOMPARE(run.status, 0);
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.readAllStandardOutput(), readFile(f.paths[0]));
        QVERIFY(QFileInfo(f.path("pipe")).isFile() == false);
        const Run toStdout = runProgram({"--output=/dev/stdout", f.paths[0]});
        QCOMPARE(toStdout.status, 0);
        QCOMPARE(toStdout.out, readFile(f.paths[0]));
    }

    // An input that is the file being written (standard output appended to it,
    // or named as /dev/stdout) is left out as cat leaves it out, in every
    // direction; the others are joined.
    void outputAmongTheInputs_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("output");
        for (const char* direction : {"vertical", "horizontal", "time"}) {
            QTest::addRow("%s, standard output", direction) << direction << QString();
            QTest::addRow("%s, --output=/dev/stdout", direction)
                << direction << QStringLiteral("--output=/dev/stdout");
        }
    }
    void outputAmongTheInputs() {
        QFETCH(QString, direction);
        QFETCH(QString, output);
        Files f;
        const QByteArray earlier = readFile(f.paths[0]);
        // As `varrowby a.log b.log >> a.log` would run from a shell.
        QProcess process;
        process.setStandardOutputFile(f.paths[0], QIODevice::Append);
        QStringList arguments{"--join=" + direction, f.paths[0], f.paths[1]};
        if (!output.isEmpty()) arguments.prepend(output);
        process.start(QStringLiteral(VARROWBY_EXECUTABLE), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 "varrowby: " + f.paths[0] + ": input file is output file\n");
        // b.log alone: CR LF lines become LF ones; the vertical join keeps its bytes.
        QByteArray joined = readFile(f.paths[1]).replace("\r\n", "\n");
        if (direction == QStringLiteral("vertical")) joined = readFile(f.paths[1]);
        QCOMPARE(readFile(f.paths[0]), earlier + joined);
    }

    // Writing into a file that already holds something (`>>`, or a shell's `>`
    // after earlier commands wrote to it): the run's start is where its bytes
    // begin, and taking back what the merge wrote (an entry out of order)
    // never cuts below it.
    void earlierContentOfTheOutputKept_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("output");
        for (const char* direction : {"vertical", "horizontal", "time"}) {
            for (const char* output : {"", "--output=/dev/stdout"}) {
                QTest::addRow("%s, >>, %s", direction, output)
                    << direction << "printf 'earlier\\n' > out.log; \"$@\" >> out.log" << output;
                QTest::addRow("%s, > after a write, %s", direction, output)
                    << direction << "{ printf 'earlier\\n'; \"$@\"; } > out.log" << output;
            }
        }
    }
    void earlierContentOfTheOutputKept() {
        QFETCH(QString, direction);
        QFETCH(QString, redirection);
        QFETCH(QString, output);
        Files f;
        const QString late = writeFile(f.path("late.log"), "2026-12-13T10:00:05Z l1\n"
                                                           "2026-12-13T10:00:02Z l2\n");
        QStringList command{QStringLiteral(VARROWBY_EXECUTABLE), "--join=" + direction};
        if (!output.isEmpty()) command << output;
        command << f.paths[0] << late;
        QProcess shell;
        shell.setWorkingDirectory(f.path(""));
        shell.start(QStringLiteral("sh"), QStringList{"-c", redirection, "sh"} + command);
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        // The same run into a file of its own gives what must follow "earlier".
        const Run alone = runProgram(command.mid(1).filter(QRegularExpression("^(?!--output)")));
        QCOMPARE(alone.status, 0);
        QCOMPARE(readFile(f.path("out.log")), "earlier\n" + alone.out);
    }

    // A joined.log that is a link is followed, as a shell's redirection follows
    // it, except where the kernel would refuse: a link another user placed in a
    // sticky, world-writable folder is not followed and its target not touched.
    void linkInASharedFolder_data() {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<bool>("placedByAnotherUser");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link in a sticky folder") << true << true << false;
        QTest::newRow("one's own link in a sticky folder") << true << false << true;
        QTest::newRow("another user's link, folder not sticky") << false << true << true;
    }
    void linkInASharedFolder() {
        QFETCH(bool, sticky);
        QFETCH(bool, placedByAnotherUser);
        QFETCH(bool, followed);
        if (!runningAsRoot()) QSKIP("placing a link as another user needs root");
        Files f;
        QVERIFY(::chmod(QFile::encodeName(f.dir.path()).constData(), 0755) == 0);
        const QString shared = f.path("shared");
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), sticky ? 01777 : 0777) == 0);
        const QString victim = writeFile(f.path("someone-elses.conf"), "setting=1\n");
        const QString link = shared + QStringLiteral("/joined.log");
        QProcess place;
        const QStringList asNobody{"--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        place.start(QStringLiteral("setpriv"), (placedByAnotherUser ? asNobody : QStringList{}) +
                                                   QStringList{"ln", "-s", victim, link});
        QVERIFY(place.waitForFinished() && place.exitCode() == 0);
        const Run run = runProgram({"--output=" + shared + "/", f.paths[0]});
        if (followed) {
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(readFile(victim), readFile(f.paths[0]));
        } else {
            QCOMPARE(run.status, 2);
            QCOMPARE(run.err,
                     "varrowby: " + link +
                         ": a link another user placed in a shared folder; not followed\n");
            QCOMPARE(readFile(victim), QByteArray("setting=1\n"));
        }
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // The temporary name fits beside any name the folder can hold: an earlier
    // output at the longest path or with the longest name is replaced.
    void longestNamesReplaced_data() {
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<int>("nameLength");
        QTest::newRow("a 4,090-byte path") << 4090 << 10;
        QTest::newRow("a 255-byte name") << 0 << 255;
    }
    void longestNamesReplaced() {
        QFETCH(int, pathLength);
        QFETCH(int, nameLength);
        Files f;
        QString folder = f.path("out");
        while (folder.size() + 1 + nameLength < pathLength) {
            const int room = pathLength - int(folder.size()) - 1 - nameLength - 1;
            folder += QLatin1Char('/') + QString(std::clamp(room, 1, 200), QLatin1Char('d'));
        }
        QVERIFY(QDir().mkpath(folder));
        const QString output = folder + QLatin1Char('/') + QString(nameLength, QLatin1Char('j'));
        if (pathLength > 0) QCOMPARE(output.size(), pathLength);
        writeFile(output, "earlier\n");
        const Run run = runProgram({"--output=" + output, f.paths[0]});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(output), readFile(f.paths[0]));
        QCOMPARE(folderEntries(folder).size(), 1);
    }

    // What a killed run left under a temporary name beside joined.log is
    // removed by the next run: only this user's, only from before the run, and
    // never one a running join still holds.
    void leftoversOfKilledRunsRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a killed run")
            << ".joined.log.varrowby-a1B2c3" << 60 << false << true;
        QTest::newRow("still held by a running join")
            << ".joined.log.varrowby-a1B2c3" << 60 << true << false;
        QTest::newRow("written just now") << ".joined.log.varrowby-a1B2c3" << 0 << false << false;
        QTest::newRow("another file's") << ".other.log.varrowby-a1B2c3" << 60 << false << false;
        QTest::newRow("not this program's") << ".joined.log.a1B2c3" << 60 << false << false;
    }
    void leftoversOfKilledRunsRemoved() {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(bool, held);
        QFETCH(bool, removed);
        Files f;
        const QString folder = f.path("out");
        const QString leftover = writeFile(folder + QLatin1Char('/') + name, "half a result");
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                                 QFileDevice::FileModificationTime));
        if (held) QVERIFY(::flock(file.handle(), LOCK_EX) == 0);
        const Run run = runProgram({"--output=" + folder + "/", f.paths[0]});
        QCOMPARE(run.status, 0);
        QCOMPARE(QFileInfo::exists(leftover), !removed);
    }

    // On a terminal a name that holds control characters or bytes that are not
    // text is quoted as the shell reads it back, so that it cannot clear the
    // screen or retitle the terminal; other names are shown as they are.
    void namesQuotedOnATerminal_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an escape sequence that retitles the terminal")
            << QByteArray("a\x1b]0;pwned\x07.log") << "'a'$'\\033'']0;pwned'$'\\a''.log'";
        QTest::newRow("one that clears the screen")
            << QByteArray("\x1b[2J\x1b[H.log") << "$'\\033''[2J'$'\\033''[H.log'";
        QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9.log") << "'caf'$'\\351''.log'";
        QTest::newRow("a line break and a quote")
            << QByteArray("it's\nhere.log") << "'it'\\''s'$'\\n''here.log'";
        QTest::newRow("UTF-8 text stays as it is") << QByteArray("caf\xc3\xa9.log") << "café.log";
    }
    void namesQuotedOnATerminal() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("needs script, to give the program a terminal");
        Files f;
        // A missing file under that name, reported on standard error, a terminal;
        // the shell makes the name's bytes from printf's octal escapes, which
        // every shell's printf reads.
        QString octal;
        for (const char c : name)
            octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        QProcess terminal;
        terminal.setWorkingDirectory(f.dir.path());
        terminal.start(QStringLiteral("script"),
                       {"-qec",
                        QStringLiteral("\"%1\" \"$(printf '%2')\" a.log")
                            .arg(QStringLiteral(VARROWBY_EXECUTABLE), octal),
                        "/dev/null"});
        QVERIFY(terminal.waitForFinished(30000));
        const QByteArray screen = terminal.readAllStandardOutput();
        QVERIFY2(screen.contains(("varrowby: " + shown + ": No such file or directory").toUtf8()),
                 screen.constData());
        QVERIFY(!screen.contains('\x1b'));

        // The file there, labelled, in each direction that labels: quoted on
        // the terminal, its bytes into a pipe (as grep -H writes them). A name
        // that is not text cannot be handed over as an argument from here.
        if (QFile::encodeName(QFile::decodeName(name)) != name) return;
        const QByteArray line = "2026-12-13T10:00:00Z line";
        writeFile(f.dir.filePath(QFile::decodeName(name)), line + "\n");
        for (const char* direction : {"vertical", "time"}) {
            terminal.start(QStringLiteral("script"),
                           {"-qec",
                            QStringLiteral("\"%1\" --color=never --label --join=%3 \"$(printf '%2')\"")
                                .arg(QStringLiteral(VARROWBY_EXECUTABLE), octal,
                                     QLatin1String(direction)),
                            "/dev/null"});
            QVERIFY(terminal.waitForFinished(30000));
            const QByteArray labelled = terminal.readAllStandardOutput();
            QVERIFY2(labelled.contains((shown + ": ").toUtf8() + line), labelled.constData());
            QVERIFY(!labelled.contains('\x1b'));
            const Run piped = runProgram({"--label", QStringLiteral("--join=") + direction,
                                          QFile::decodeName(name)}, {}, {}, {}, f.dir.path());
            QCOMPARE(piped.out, name + ": " + line + "\n");
        }
    }

    // Names, output and separator are used byte for byte, valid text or not.
    void argumentBytesKept() {
        Files f;
        const QByteArray folder = QFile::encodeName(f.dir.path());
        const QByteArray latin1 = folder + "/caf\xe9.log", out = folder + "/out\xff.log";
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::write(fd, "caf\n", 4) == 4);
        ::close(fd);
        const QByteArray program = QByteArray(VARROWBY_EXECUTABLE);
        const QByteArray command = "'" + program +
                                   "' --join=horizontal --separator=$'\\xff\\xfe' "
                                   "--output=$'" +
                                   folder + "/out\\xff.log' $'" + folder + "/caf\\xe9.log' '" +
                                   QFile::encodeName(f.paths[1]) + "'";
        QProcess shell;
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromLatin1(command)});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.exitCode(), 0);
        QFile written;
        const int outFd = ::open(out.constData(), O_RDONLY);
        QVERIFY(outFd >= 0);
        QVERIFY(written.open(outFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), QByteArray("caf\xff\xfe"
                                               "2026-12-13T10:00:02Z b1\n"
                                               "2026-12-13T10:00:03Z b2\n"));
    }

    // Memory does not grow with a line, an entry or a file: a gigabyte line in
    // every direction, a file without stamps in a merge, endless standard input
    // without a line break. Peak memory of the program, measured by the kernel.
    void memoryStaysBounded_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("vertical, 256 MB line") << "'%1' --join=vertical %2/line > /dev/null";
        QTest::newRow("horizontal, 256 MB line")
            << "'%1' --join=horizontal %2/line %2/line > /dev/null";
        QTest::newRow("time, 256 MB line") << "'%1' --join=time %2/line %2/line > /dev/null";
        QTest::newRow("time, file without stamps")
            << "'%1' --join=time %2/plain - < %2/plain > /dev/null";
        QTest::newRow("horizontal, endless standard input")
            << "head -c 700M /dev/zero | '%1' --join=horizontal - > /dev/null";
        // Thousands of inputs: all of them joined, in rounds where the
        // descriptors run short, within the same bound.
        QTest::newRow("time, 2,000 files, 256 descriptors")
            << "ulimit -n 256; '%1' --join=time %2/many/* | cmp -s - %2/many.merged";
        QTest::newRow("horizontal, 2,000 files, soft limit 256")
            << "ulimit -Sn 256; '%1' --join=horizontal %2/many/* | cmp -s - %2/many.rows";
        // A journal entry whose message is 10 MB of line breaks, each further
        // line indented: 400 MB written in pieces as it is read.
        QTest::newRow("a journal message of 10 MB of line breaks")
            << "{ printf '__REALTIME_TIMESTAMP=1796119200000000\\nMESSAGE\\n\\000\\000\\240"
               "\\000\\000\\000\\000\\000'; head -c 10485760 /dev/zero | tr '\\0' '\\n';"
               " printf '\\n\\n'; } > %2/breaks.export && rm -f %2/breaks.journal &&"
               " /usr/lib/systemd/systemd-journal-remote -o %2/breaks.journal %2/breaks.export"
               " 2> /dev/null && '%1' %2/breaks.journal | wc -c | grep -qx 440401920";
        // Files out of order share one memory for sorting, however many there are.
        QTest::newRow("time, ten 26 MB files each out of order")
            << "'%1' --join=time %2/unordered/* > /dev/null";
        QTest::newRow("time, 2,000 files each out of order, into a pipe")
            << "'%1' --join=time %2/many-unordered/* | cmp -s - %2/many.merged";
    }
    void memoryStaysBounded() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizers keep freed memory on purpose");
#endif
        QFETCH(QString, command);
        static QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        if (!QFile::exists(dir.filePath(QStringLiteral("line")))) {
            QFile line(dir.filePath(QStringLiteral("line")));  // sparse: one line of NUL bytes
            QVERIFY(line.open(QIODevice::WriteOnly) && line.resize(qint64(1) << 28));
            QFile plain(dir.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            const QByteArray block = QByteArray("a line without any stamp in it\n").repeated(32768);
            for (int k = 0; k < 256; ++k) QVERIFY(plain.write(block) == block.size());
            // 2,000 files of 75 KB, each in time order, and what joining them
            // gives: every file's j-th line in list order, line by line or as
            // row j. Made by a child, so that this process stays small: a child
            // forked from it would count its size.
            QProcess make;
            make.setWorkingDirectory(dir.path());
            make.start(QStringLiteral("awk"), {QStringLiteral(R"(BEGIN {
                system("mkdir -p many many-unordered unordered")
                for (k = 0; k < 2000; k++) {
                    name = sprintf("many/f%04d", k)
                    for (j = 0; j < 2400; j++) printf "%d file %d line %d\n", 1765620000 + j * 2000 + k, k, j > name
                    close(name)
                    # The same with its first two lines swapped.
                    name = sprintf("many-unordered/f%04d", k)
                    for (j = 0; j < 2400; j++) {
                        i = j < 2 ? 1 - j : j
                        printf "%d file %d line %d\n", 1765620000 + i * 2000 + k, k, i > name
                    }
                    close(name)
                }
                for (k = 0; k < 10; k++) {
                    name = sprintf("unordered/f%d", k)
                    for (j = 0; j < 260000; j++)
                        printf "%d file %d line %d, with words after it for a line of about a hundred bytes\n", 1765620000 + (j < 2 ? 1 - j : j) * 10 + k, k, j > name
                    close(name)
                }
                for (j = 0; j < 2400; j++) {
                    for (k = 0; k < 2000; k++) {
                        line = sprintf("%d file %d line %d", 1765620000 + j * 2000 + k, k, j)
                        print line > "many.merged"
                        printf "%s", line > "many.rows"
                    }
                    printf "\n" > "many.rows"
                }
            })")});
            QVERIFY(make.waitForFinished(300000) && make.exitCode() == 0);
        }
        QProcess shell;
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"),
                     QString(command)
                         .replace(QStringLiteral("%1"), QStringLiteral(VARROWBY_EXECUTABLE))
                         .replace(QStringLiteral("%2"), dir.path())});
        QVERIFY(shell.waitForFinished(300000));
        QCOMPARE(shell.exitCode(), 0);
        rusage usage{};
        QVERIFY(::getrusage(RUSAGE_CHILDREN, &usage) == 0);
        QVERIFY2(usage.ru_maxrss <= 64 * 1024,
                 qPrintable(QString::number(usage.ru_maxrss) + " KiB"));
    }

    // A folder the user may not write, with a writable earlier output: it is
    // overwritten in place only once its new size is reserved. On a file
    // system of 1 MB a 2 MB result is refused and the earlier file stays whole.
    void inPlaceCopyOnAFullDisk() {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("needs root, to mount a small file system and to run as nobody");
        const SmallFileSystem disk("size=1m,mode=0755");
        if (disk.path.isEmpty()) QSKIP("cannot mount a file system here");
        const QTemporaryDir& base = disk.base;
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString& mountPoint = disk.path;
        const QString output = writeFile(mountPoint + QStringLiteral("/joined.log"), "earlier");
        QVERIFY(QProcess::execute(QStringLiteral("chown"), {"nobody", output}) == 0);
        const QString program = base.filePath(QStringLiteral("varrowby"));
        QVERIFY(QFile::copy(QStringLiteral(VARROWBY_EXECUTABLE), program));
        const QString big =
            writeFile(base.filePath(QStringLiteral("big.log")), QByteArray(2 << 20, 'b'));
        const QString small = writeFile(base.filePath(QStringLiteral("small.log")), "small");
        for (const QString& file : {program, big, small})
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0755) == 0);
        const auto asNobody = [&](const QString& input) {
            QProcess process;
            process.start(QStringLiteral("setpriv"),
                          {"--reuid=nobody", "--regid=nogroup", "--clear-groups", program,
                           "--output=" + output, input});
            process.waitForFinished();
            return std::pair{process.exitCode(),
                             QString::fromLocal8Bit(process.readAllStandardError())};
        };
        const auto [status, error] = asNobody(big);
        QCOMPARE(status, 2);
        QVERIFY2(error.contains(QStringLiteral("No space left on device")), qPrintable(error));
        QCOMPARE(readFile(output), QByteArray("earlier"));
        QCOMPARE(folderEntries(mountPoint), QStringList{"joined.log"});
        QCOMPARE(asNobody(small).first, 0);
        QCOMPARE(readFile(output), QByteArray("small\n"));
    }

    // A SIGTERM while the earlier output is overwritten in place, with read-ahead
    // threads alive, leaves the earlier file or the whole new one. strace holds
    // the program in the system call named (the reservation, or the truncation
    // that ends the copy) while the signal is sent.
    void signalDuringInPlaceCopy_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("signal");
        QTest::newRow("reserving") << "fallocate" << QByteArray("earlier") << "TERM";
        QTest::newRow("copying") << "ftruncate" << QByteArray(40 << 20, 'e') << "TERM";
        QTest::newRow("copying, kill -9") << "ftruncate" << QByteArray(40 << 20, 'e') << "KILL";
    }
    // kill -9 can leave the file part new, part earlier: the whole new result
    // then stays in the temporary folder.
    void signalDuringInPlaceCopy() {
        QFETCH(QString, call);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, signal);
        if (::geteuid() != 0 ||
            QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("needs root, setpriv and strace, to hold the program as nobody");
        QTemporaryDir base;
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString output = writeFile(base.filePath(QStringLiteral("joined.log")), earlier);
        QVERIFY(QProcess::execute(QStringLiteral("chown"), {"nobody", output}) == 0);
        const QString program = base.filePath(QStringLiteral("vrb-in-place"));
        QVERIFY(QFile::copy(QStringLiteral(VARROWBY_EXECUTABLE), program));
        QByteArray lines;  // large enough to be read ahead
        for (int k = 0; lines.size() < (12 << 20); ++k)
            lines += "line " + QByteArray::number(k) + " of a file read ahead\n";
        const QString a = writeFile(base.filePath(QStringLiteral("a.log")), lines);
        const QString b = writeFile(base.filePath(QStringLiteral("b.log")), lines);
        for (const QString& file : {program, a, b})
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0755) == 0);
        const QByteArray expected = engineJoin(QStringLiteral("horizontal"), {a, b}, ",",
                                               base.filePath(QStringLiteral("expected")));
        const QString staging = base.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(staging));
        QVERIFY(::chmod(QFile::encodeName(staging).constData(), 01777) == 0);
        QProcess held;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), staging);
        held.setProcessEnvironment(environment);
        held.start(QStringLiteral("strace"), {"-f",
                                              "-qq",
                                              "-o",
                                              "/dev/null",
                                              "--seccomp-bpf",
                                              "-e",
                                              "trace=" + call,
                                              "-e",
                                              "inject=" + call + ":delay_enter=1500000",
                                              "setpriv",
                                              "--reuid=nobody",
                                              "--regid=nogroup",
                                              "--clear-groups",
                                              program,
                                              "--join=horizontal",
                                              "--separator=,",
                                              "--line-end=crlf",
                                              "--output=" + output,
                                              a,
                                              b});
        QVERIFY(held.waitForStarted());
        // The join itself takes a fraction of a second; then the call is held.
        QTest::qWait(1000);
        QProcess::execute(QStringLiteral("pkill"), {"-" + signal, "-x", "vrb-in-place"});
        QVERIFY(held.waitForFinished(30000));
        const QByteArray left = readFile(output);
        if (signal == QStringLiteral("KILL")) {
            const QStringList kept = folderEntries(staging);
            QCOMPARE(kept.size(), 1);
            QVERIFY(
                QRegularExpression(QStringLiteral("^\\.joined\\.log\\.varrowby-[A-Za-z0-9]{6}$"))
                    .match(kept[0])
                    .hasMatch());
            QVERIFY(readFile(staging + QLatin1Char('/') + kept[0]) == expected);
            return;
        }
        QCOMPARE(folderEntries(staging), QStringList());
        QVERIFY2(left == earlier || left == expected,
                 qPrintable(QStringLiteral("%1 bytes left, %2 earlier, %3 new")
                                .arg(left.size())
                                .arg(earlier.size())
                                .arg(expected.size())));
        QVERIFY2(left == expected || held.exitCode() != 0, "a whole new file, or a signal status");
    }

    // The window's files are files, whatever they look like: Qt is not handed
    // them, so "-platform" does not pick Qt's platform (which would end the
    // program at once, no such platform being there).
    void windowTakesNoQtOptionsFromItsFiles() {
        Files f;
        QProcess window;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        window.setProcessEnvironment(environment);
        window.setWorkingDirectory(f.dir.path());
        window.start(QStringLiteral(VARROWBY_EXECUTABLE),
                     {"--window", "-platform", "no-such-platform", "-reverse", "a.log"});
        QVERIFY(window.waitForStarted());
        QVERIFY2(!window.waitForFinished(3000), window.readAllStandardError().constData());
        window.terminate();
        QVERIFY(window.waitForFinished(30000));
    }

    // Without a display and without arguments there is nothing to show.
    void noDisplay() {
        const Run run = runProgram({});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("varrowby: no display to open the window on; to join "
                                         "without a window, name the files: varrowby "
                                         "--join=vertical FILE...\n"));
    }

    // When no input can be read, nothing is written and the earlier file stays.
    // When every input failed (missing, or damaged before it gave a byte),
    // the earlier result stays; an empty input read without fault gives an
    // empty result, as cat gives it.
    void nothingReadable_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QByteArray>("expected");
        QByteArray early = gzip(QByteArray(100000, 'x'));
        early[20] = char(early[20] ^ 0x55);  // inside the first deflate block
        QTest::newRow("missing") << QByteArray() << QByteArray("earlier");
        QTest::newRow("damaged before its first byte") << early << QByteArray("earlier");
        QTest::newRow("empty, read without fault") << gzip({}) << QByteArray();
    }
    void nothingReadable() {
        QFETCH(QByteArray, damaged);
        QFETCH(QByteArray, expected);
        Files f;
        const QString output = writeFile(f.path("joined.log"), "earlier");
        QStringList inputs{f.path("gone.log")};
        if (!damaged.isNull()) inputs = QStringList{writeFile(f.path("in.gz"), damaged)};
        const Run run = runProgram(QStringList{"--output=" + output} + inputs);
        QCOMPARE(run.status, expected.isEmpty() ? 0 : 1);
        QCOMPARE(readFile(output), expected);
        QVERIFY(!folderEntries(f.dir.path()).join(' ').contains(QStringLiteral("varrowby-")));
    }
};

VARROWBY_CORE_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
