/*
 * Tests the join engine end to end, and some of its parts one by one. ListCallbacks stands in as
 * the host: it serves a fixed list of paths, adds up the bytes the engine says it read, and can
 * answer Stop once a byte count or a file index is passed. join(), run() and mergeFiles() build a
 * JoinRequest and hand it, with that host, to runJoin. Each test writes input files into a
 * temporary folder, runs a vertical, horizontal or by-time join, and compares the outcome, the
 * reports and the output bytes, where the engine's own line ends are CR LF. Other tests call the
 * line reader, the entry queue, the follow order, the journal text and tellingNames directly.
 */
#include "join/follow/follow_order.h"
#include "join/input/line_reader.h"
#include "join/merge/entry_queue.h"
#include "join/input/journal/journal_text.h"
#include "join/run/run_join.h"
#include "join/request/path_list_host.h"
#include "join/request/telling_names.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/test_main.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTimeZone>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Serves the engine a fixed list of paths, and keeps what it reports. With
// `stopAfter`, says stop at the first block or entry once that file began.
struct ListCallbacks : PathListHost {
    // The bytes placed between a row's lines in a horizontal join; empty unless a test sets it.
    QByteArray separatorText;
    // The file index past which every callback answers Stop; -1 never stops.
    int stopAfter = -1;
    // The read total past which every callback answers Stop; -1 never stops.
    qint64 stopAfterBytes = -1;
    // The sum of every byte count the engine reported through read().
    qint64 bytesRead = 0;
    // The index of the last file whose turn began.
    int begun = 0;

    // Records the index before the base class serves the path, so the answer returned below
    // already counts this file.
    Flow beginFile(int index, std::optional<InputName>& file) override {
        begun = index;
        PathListHost::beginFile(index, file);
        return flow();
    }
    Flow read(qint64 bytes) override {
        bytesRead += bytes;
        return flow();
    }
    Flow wroteEntry() override { return flow(); }
    // Both limits are strict. With stopAfter 1, file 1 still goes on, and beginFile for index 2 is
    // the first call to answer Stop. With stopAfterBytes at 4 MiB, the first report that takes the
    // total past 4 MiB answers Stop.
    Flow flow() const {
        const bool stop = (stopAfter >= 0 && begun > stopAfter) ||
                          (stopAfterBytes >= 0 && bytesRead > stopAfterBytes);
        return stop ? Flow::Stop : Flow::GoOn;
    }
};

// Only direction, file count, separator and output path are set; every other field keeps
// JoinRequest's defaults.
JoinOutcome join(JoinDirection direction, ListCallbacks& callbacks, const QString& output) {
    JoinRequest request;
    request.direction = direction;
    // fileCount is taken from the list, so the two always agree.
    request.fileCount = int(callbacks.paths.size());
    request.separator = callbacks.separatorText;
    request.outputPath = output;
    return runJoin(request, callbacks);
}

JoinOutcome run(bool vertical, ListCallbacks& callbacks, const QString& output) {
    return join(vertical ? JoinDirection::Vertical : JoinDirection::Horizontal, callbacks, output);
}

JoinOutcome mergeFiles(int fileCount, const QString& output, ListCallbacks& callbacks) {
    // The count is only checked against the list; the list decides what is joined.
    Q_ASSERT(fileCount == callbacks.paths.size());
    return join(JoinDirection::ByTime, callbacks, output);
}

// Appends numbered rows until the size is reached, then cuts to exactly `size` bytes, so the last
// row may stop in the middle.
QByteArray bigFile(qsizetype size) {
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "row " + QByteArray::number(i) + " of a file bigger than the write buffer\n";
    bytes.truncate(size);
    return bytes;
}

}  // namespace

class TestJoinEngine : public QObject {
    Q_OBJECT
  private slots:
    // A followed entry waits for the other files at most --follow-wait after
    // its last line was read, not that long once more after it was complete.
    void followedEntryHeldNoLongerThanTheWait() {
        QTemporaryDir dir;
        const QString a = writeFile(dir.filePath(QStringLiteral("a")), "2026-12-13T10:00:01Z a1\n");
        const std::vector<StampFormInUse> forms = builtInStampForms();
        FollowedFile::Setup setup;
        setup.index = 1;
        setup.path = QFile::encodeName(a);
        setup.lineEnd = "\n";
        setup.forms = &forms;
        FollowedFile file(setup);
        QVERIFY(file.open());
        // 24 is the length of the first line, which the first pass covers: 20 bytes of stamp, "
        // a1" and the LF.
        QCOMPARE(file.firstPassEnd(), qint64(24));
        QFile more(a);
        // a2 is appended after the first pass, so it is the only line that poll can bring in.
        QVERIFY(more.open(QIODevice::Append));
        more.write("2026-12-13T10:00:05Z a2\n");
        more.close();
        const std::chrono::milliseconds wait(500);
        FollowOrder order(true, wait);
        // File 2 is silent and gave nothing as late.
        const std::vector<LogInstant> latest{kBeforeEveryTime, kBeforeEveryTime, kBeforeEveryTime};
        // Time is passed in rather than waited for: each call below gives poll and due a chosen
        // instant.
        const FollowClock::time_point read = FollowClock::now();
        const auto due = [&](FollowClock::time_point now) {
            std::vector<FollowedEntry> ready;
            file.poll(ready, now, wait);
            for (FollowedEntry& entry : ready) order.add(std::move(entry));
            return order.due(latest, now);
        };
        // At the moment of the read, and halfway through the wait, the entry is still held.
        QVERIFY(due(read).empty());
        QVERIFY(due(read + wait / 2).empty());
        // At the end of the wait exactly, the entry is given out, once.
        const std::vector<FollowedEntry> out = due(read + wait);
        QCOMPARE(out.size(), std::size_t(1));
        QCOMPARE(out[0].bytes, QByteArray("2026-12-13T10:00:05Z a2\n"));
    }

    // The window's labels: the shortest tails of the paths that tell the
    // listed files apart.
    void tellingNames_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("names differ") << QStringList{"/var/log/syslog", "/srv/db/postgres.log"}
                                      << QStringList{"syslog", "postgres.log"};
        QTest::newRow("one name in two folders")
            << QStringList{"/srv/web1/access.log", "/srv/web2/access.log", "/srv/db/pg.log"}
            << QStringList{"web1/access.log", "web2/access.log", "pg.log"};
        QTest::newRow("folders of one name too")
            << QStringList{"/a/log/x.log", "/b/log/x.log", "/b/y.log"}
            << QStringList{"a/log/x.log", "b/log/x.log", "y.log"};
        // A bare name stays bare; the other path needs its folder to tell it apart.
        QTest::newRow("a name alone beside a path")
            << QStringList{"x.log", "/srv/x.log"} << QStringList{"x.log", "srv/x.log"};
        // Identical paths cannot be told apart, so each simply gets its file name.
        QTest::newRow("one path twice")
            << QStringList{"/a/x.log", "/a/x.log"} << QStringList{"x.log", "x.log"};
        // For the root file, the whole path with its leading slash is the shortest tail that
        // differs from a/x.log.
        QTest::newRow("from the root") << QStringList{"/x.log", "/a/x.log"}
                                       << QStringList{"/x.log", "a/x.log"};
    }
    void tellingNames() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, names);
        QCOMPARE(varrowby::tellingNames(paths), names);
    }

    void golden_data() {
        QTest::addColumn<QString>("folder");
        // One data row for each subfolder of the golden folder, named after that subfolder.
        const QString root = QStringLiteral(VARROWBY_GOLDEN_DIR);
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QTest::newRow(qPrintable(name)) << root + QLatin1Char('/') + name;
    }
    void golden() {
        QFETCH(QString, folder);
        if (!QFileInfo(folder).isReadable()) QSKIP("the source tree is not readable by this user");
        ListCallbacks callbacks;
        // The inputs are the files whose names start with input, taken in name order, which fixes
        // the order of the join.
        for (const QString& name :
             QDir(folder).entryList({QStringLiteral("input*")}, QDir::Files, QDir::Name))
            callbacks.paths << folder + QLatin1Char('/') + name;
        // The separator file is used byte for byte, without trimming.
        callbacks.separatorText = readFile(folder + QStringLiteral("/separator"));
        // After trimming, anything in the direction file other than vertical means a horizontal
        // join.
        const bool vertical =
            readFile(folder + QStringLiteral("/direction")).trimmed() == "vertical";
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("joined.log"));
        QCOMPARE(run(vertical, callbacks, output), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        // The output must equal the stored expected file byte for byte.
        QCOMPARE(readFile(output), readFile(folder + QStringLiteral("/expected")));
    }

    void filesLargerThanTheBuffer_data() {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    void filesLargerThanTheBuffer() {
        QFETCH(bool, vertical);
        QTemporaryDir dir;
        // 3 MiB plus 17 bytes in the first file, against the four bytes of the second.
        const QByteArray first = bigFile(3 * (1 << 20) + 17);
        ListCallbacks callbacks;
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), first),
                           writeFile(dir.filePath(QStringLiteral("b")), "tail")};
        callbacks.separatorText = "|";
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(run(vertical, callbacks, output), JoinOutcome::Written);
        QByteArray expected;
        // A vertical join copies each file as it is and adds CR LF after it, so the first file's
        // own LFs stay.
        if (vertical) {
            expected = first + "\r\ntail\r\n";
        } else {
            // A horizontal join pairs line i of both files: only row 0 gets the separator and the
            // second file's only line, and every row ends in CR LF.
            const QList<QByteArray> lines = first.split('\n');
            for (int i = 0; i < lines.size(); ++i)
                expected += lines[i] + (i == 0 ? "|tail" : "") + "\r\n";
        }
        QCOMPARE(readFile(output), expected);
    }

    // Lines that straddle the reader's buffer, outgrow it, or split CR from LF.
    void lineReaderAcrossBufferEdges_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        // An empty file still yields one empty line, and so does a file holding only CR LF.
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{""};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QList<QByteArray>{""};
        // A final terminator ends the last line; it does not start an empty one.
        QTest::newRow("final terminator") << QByteArray("a\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("no final terminator") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
        // A CR not followed by LF is an ordinary byte and stays in the line.
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QList<QByteArray>{"a\rb\r"};
        QTest::newRow("empty lines")
            << QByteArray("\n\r\n\nx") << QList<QByteArray>{"", "", "", "x"};
        // The 40 y's are longer than each small buffer, so that line must come in pieces.
        const QByteArray edge = QByteArray(15, 'x') + "\r\n" + QByteArray(40, 'y') + "\n" +
                                QByteArray(16, 'z') + "\r\nend";
        // With a 16-byte buffer, the 15 c's and the CR fill it and the LF starts the next fill,
        // yet the line must still end there; in "\r\r\n" only the last CR belongs to the line end.
        QTest::newRow("CR LF split by the buffer's edge")
            << QByteArray(15, 'c') + "\r\n" + QByteArray(31, 'd') + "\r\r\n"
            << QList<QByteArray>{QByteArray(15, 'c'), QByteArray(31, 'd') + "\r"};
        QTest::newRow("lines around and beyond the buffer")
            << edge
            << QList<QByteArray>{QByteArray(15, 'x'), QByteArray(40, 'y'), QByteArray(16, 'z'),
                                 "end"};
    }
    void lineReaderAcrossBufferEdges() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath(QStringLiteral("f")), bytes);
        // The three small buffers shift every edge by one byte, and 1 MiB holds the whole file at
        // once.
        for (qsizetype bufferSize : {16, 17, 18, 1 << 20}) {
            LineReader reader;
            QVERIFY(reader.input().open(path) && reader.start(bufferSize));
            QList<QByteArray> got;
            std::string_view piece;
            bool last = false;
            // nextLine gives the first piece of a line; while `last` is false, nextPiece gives the
            // rest.
            while (reader.nextLine(piece, last)) {
                QByteArray line(piece.data(), qsizetype(piece.size()));
                while (!last && reader.nextPiece(piece, last)) {
                    // No piece may be longer than the buffer.
                    QVERIFY(qsizetype(piece.size()) <= bufferSize);
                    line += QByteArray(piece.data(), qsizetype(piece.size()));
                }
                got << line;
            }
            QCOMPARE(got, lines);
            QVERIFY(reader.error().isEmpty());
        }
    }

    // The queue of the files' next entries gives them in time order, the file
    // higher in the list first on a tie, at every size (kept sorted up to 16
    // files, a tournament beyond), files ending at different times.
    void entryQueueOrder_data() {
        QTest::addColumn<int>("files");
        for (const int files : {1, 2, 16, 17, 100, 1000})
            QTest::newRow(qPrintable(QString::number(files))) << files;
    }
    void entryQueueOrder() {
        QFETCH(int, files);
        // Seeded by the file count, so each row gives the same streams on every run.
        QRandomGenerator random{quint32(files)};
        struct Entry {
            LogInstant time;
            size_t file;
            int index;
        };
        const std::size_t fileCount = std::size_t(files);
        std::vector<std::vector<LogInstant>> streams(fileCount);
        std::vector<Entry> expected;
        for (int f = 0; f < files; ++f) {
            std::int64_t seconds = random.bounded(5) - 2;  // before 1970 too
            // Each file gets 0 to 19 candidates, so some files are empty.
            for (int i = 0, count = random.bounded(20); i < count; ++i) {
                seconds += random.bounded(3);  // ties within and across files
                // Half of the times carry 500 nanoseconds, which adds ties and near ties.
                const LogInstant time{seconds, std::int32_t(random.bounded(2)) * 500};
                // A candidate earlier than the file's last kept time is dropped, so no stream ever
                // goes back: {3 s, 500 ns} followed by {3 s, 0} loses the second.
                if (!streams[size_t(f)].empty() && time < streams[size_t(f)].back()) continue;
                streams[size_t(f)].push_back(time);
                expected.push_back(Entry{time, size_t(f), i});
            }
        }
        // A stable sort by time, then by file, keeps each file's own order, which is what the
        // queue must give.
        std::stable_sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) {
            return a.time != b.time ? a.time < b.time : a.file < b.file;
        });
        // The queue holds only each file's current head: put adds a file's first time,
        // replaceWinner gives the winner its next time, and removeWinner drops a file that has run
        // out.
        EntryQueue queue(fileCount);
        std::vector<size_t> next(fileCount, 0);
        for (int f = 0; f < files; ++f)
            if (!streams[size_t(f)].empty())
                queue.put(streams[size_t(f)][0].seconds, streams[size_t(f)][0].nanoseconds,
                          size_t(f));
        std::vector<std::pair<size_t, LogInstant>> merged;
        while (!queue.empty()) {
            // winner() is the earliest head, or the lower file index on a tie.
            const size_t f = queue.winner().file;
            merged.emplace_back(f, streams[f][next[f]]);
            if (++next[f] < streams[f].size())
                queue.replaceWinner(streams[f][next[f]].seconds, streams[f][next[f]].nanoseconds);
            else
                queue.removeWinner();
        }
        QCOMPARE(merged.size(), expected.size());
        for (size_t k = 0; k < merged.size(); ++k) {
            // Each merged entry must agree with the sorted list in both its file and its time.
            QCOMPARE(merged[k].first, expected[k].file);
            QVERIFY(merged[k].second == expected[k].time);
        }
    }

    // A large file is read through a mapping: the same lines as read through
    // a buffer, a line longer than a piece in pieces (a CR LF split between
    // two pieces stays the line's end), and again after a rewind.
    void mappedFileReadAsLines() {
        const qsizetype piece = LineReader::kMappedPiece;
        // The first line alone is kMappedFrom bytes plus an LF, so the file reaches kMappedFrom
        // bytes.
        QByteArray bytes = QByteArray(LineReader::kMappedFrom, 'a') + "\n";
        bytes += QByteArray(piece - 1, 'b') + "\r\n";  // its CR ends the first piece
        // More than three pieces of c's, then a short line, an empty line and a last line without
        // a terminator: six lines in all.
        bytes += QByteArray(3 * piece + 5, 'c') + "\r\nshort\r\n\nlast without an end";
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath(QStringLiteral("f")), bytes);
        const auto linesOf = [&](qsizetype bufferSize, bool twice) {
            LineReader reader;
            QList<QByteArray> lines;
            if (!reader.input().open(path)) return lines;
            // keepForRewind is called before start, because the second pass needs rewind.
            reader.input().keepForRewind();
            if (!reader.start(bufferSize)) return lines;
            for (int pass = 0; pass < (twice ? 2 : 1); ++pass) {
                if (pass == 1 && !reader.rewind()) return lines;
                std::string_view view;
                bool last = false;
                while (reader.nextLine(view, last)) {
                    QByteArray line(view.data(), qsizetype(view.size()));
                    while (!last && reader.nextPiece(view, last)) {
                        // A piece longer than kMappedPiece turns the result into a marker list, so
                        // the comparison below fails and shows why.
                        if (qsizetype(view.size()) > piece)
                            return QList<QByteArray>{"too long a piece"};
                        line += QByteArray(view.data(), qsizetype(view.size()));
                    }
                    lines << line;
                }
            }
            return lines;
        };
        const QList<QByteArray> read = linesOf(64 << 10, false);
        QCOMPARE(read.size(), 6);
        QCOMPARE(read[1], QByteArray(piece - 1, 'b'));
        QCOMPARE(read.last(), QByteArray("last without an end"));
        // A buffer of one piece, read twice with a rewind in between, must give the same six lines
        // twice.
        QCOMPARE(linesOf(piece, true), read + read);

        // Short lines of every length, some ending in CR LF, so that their
        // ends fall on every byte of a block and across the megabytes at which
        // progress is told and pages are let go; whether the LF stands right
        // after a line is told alike.
        bytes.clear();
        // Lengths k*7 mod 151 run through 0 to 150 in a scattered order; every fifth line ends in
        // CR LF and the rest in LF, until three pieces' worth of bytes is reached.
        for (int k = 0; bytes.size() < 3 * piece; ++k)
            bytes += QByteArray(k * 7 % 151, char('a' + k % 26)) + (k % 5 == 0 ? "\r\n" : "\n");
        // A lone CR is added at the end, so the last line is that CR alone, of size 1.
        writeFile(path, bytes + "\r");
        const auto endsOf = [&](qsizetype bufferSize) {
            LineReader reader;
            QList<QByteArray> lines;
            if (!reader.input().open(path) || !reader.start(bufferSize)) return lines;
            std::string_view view;
            bool last = false;
            // Each line is kept as its length, plus "+LF" when the reader says an LF follows and
            // the byte there is one, so the two readings must agree on both.
            while (reader.nextLine(view, last))
                lines << QByteArray::number(view.size()) +
                             (reader.lfFollows() && view.data()[view.size()] == '\n' ? "+LF" : "");
            return lines;
        };
        const QList<QByteArray> buffered = endsOf(64 << 10);
        QVERIFY(buffered.size() > 40000);
        QCOMPARE(buffered.last(), QByteArray("1"));
        // A reading with a buffer of one piece must give the same list as the 64 KiB reading.
        QCOMPARE(endsOf(piece), buffered);
    }

    // A mapped file cut short while it is merged fails with a reason, and no
    // byte of its lost pages (read as zeros) reaches the output.
    void mappedFileCutWhileRead() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer takes SIGBUS for itself");
#endif
        // Cuts the file once the bytes read are about to pass one mapped piece; std::exchange
        // empties cut, so the cut runs once.
        struct CuttingHost : ListCallbacks {
            std::function<void()> cut;
            Flow read(qint64 bytes) override {
                if (bytesRead + bytes > LineReader::kMappedPiece && cut)
                    std::exchange(cut, nullptr)();
                return ListCallbacks::read(bytes);
            }
        };
        QTemporaryDir dir;
        QByteArray log;
        // About 4 MiB of lines whose stamps start at 09:00:00.000 and rise by one millisecond per
        // line, all earlier than b's 10:00:01.
        for (int k = 0; log.size() < (4 << 20); ++k)
            log += "2026-12-13T09:" + QByteArray::number(k / 60000).rightJustified(2, '0') + ':' +
                   QByteArray::number(k / 1000 % 60).rightJustified(2, '0') + '.' +
                   QByteArray::number(k % 1000).rightJustified(3, '0') + "Z line " +
                   QByteArray::number(k) + "\n";
        const QString path = writeFile(dir.filePath(QStringLiteral("app.log")), log);
        CuttingHost callbacks;
        callbacks.paths = {path, writeFile(dir.filePath(QStringLiteral("b.log")),
                                           "2026-12-13T10:00:01Z b\n")};
        // The cut keeps only the first 512 KiB of the file.
        callbacks.cut = [&] { QVERIFY(QFile::resize(path, 1 << 19)); };
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        // The join still completes: the loss is reported, and the run is not failed.
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        // cut is empty, so the cut did happen.
        QVERIFY(!callbacks.cut);
        QCOMPARE(callbacks.failures.size(), 1);
        QVERIFY2(callbacks.failures[0].contains(
                     QStringLiteral("the file was cut short while it was read")),
                 qPrintable(callbacks.failures[0]));
        const QByteArray joined = readFile(output);
        // A zero byte would mean that lost pages reached the output.
        QVERIFY(!joined.contains('\0'));
        // The part read before the cut was written, grown by its CR LF line ends.
        QVERIFY(joined.size() > (1 << 19));
        // b's entry, the latest one, still comes last.
        QVERIFY(joined.endsWith("Z b\r\n"));
    }

    // Many files of uneven lengths against the rows built the plain way: row j
    // grows by separator + line j for a file that has the row already, and a
    // file's extra lines begin rows of their own.
    void manyUnevenFilesMatchThePlainRows() {
        QTemporaryDir dir;
        ListCallbacks callbacks;
        callbacks.separatorText = "|:";
        QList<QByteArray> rows;
        // Sixty files of 0 to 12 lines each: file 1 has 7, file 2 has 1, file 13 has 0.
        for (int file = 1; file <= 60; ++file) {
            const int lines = (file * 7) % 13;  // 0 lines is an empty file: one empty line
            QByteArray bytes;
            for (int j = 0; j < lines; ++j)
                bytes += "f" + QByteArray::number(file) + "l" + QByteArray::number(j) + "\n";
            callbacks.paths << writeFile(dir.filePath(QString::number(file)), bytes);
            const QByteArray separator = "|:";
            const qsizetype rowsBefore = rows.size();
            // The expected lines drop the final LF before splitting; an empty file counts as one
            // empty line, so file 13 adds a bare separator to row 0.
            const QList<QByteArray> own =
                lines == 0 ? QList<QByteArray>{""} : bytes.chopped(1).split('\n');
            for (qsizetype j = 0; j < own.size(); ++j) {
                // If row j already exists, the separator and the line are appended to it;
                // otherwise the line starts a new row.
                if (j < rowsBefore)
                    rows[j] += separator + own[j];
                else
                    rows << own[j];
            }
        }
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(run(false, callbacks, output), JoinOutcome::Written);
        // The rows are joined by CR LF, with a final CR LF.
        QCOMPARE(readFile(output), rows.join("\r\n") + "\r\n");
    }

    void unreadableEntryJoinsNothing_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("step");
        // Each direction has its own step number at the start of the report, the same for a
        // folder, a missing file and a FIFO.
        QTest::newRow("vertical, folder") << true << "sub" << 134;
        QTest::newRow("vertical, missing") << true << "gone.log" << 134;
        QTest::newRow("horizontal, folder") << false << "sub" << 160;
        QTest::newRow("horizontal, missing") << false << "gone.log" << 160;
        QTest::newRow("vertical, FIFO") << true << "fifo" << 134;
        QTest::newRow("horizontal, FIFO") << false << "fifo" << 160;
    }
    void unreadableEntryJoinsNothing() {
        QFETCH(bool, vertical);
        QFETCH(QString, entry);
        QFETCH(int, step);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        // Nobody writes to the FIFO: opening it for reading would wait for ever.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(),
                         0644) == 0);
        ListCallbacks callbacks;
        callbacks.separatorText = ",";
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), "a1\na2\n"),
                           dir.filePath(entry),
                           writeFile(dir.filePath(QStringLiteral("b")), "b1\n")};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        // One unreadable entry does not fail the run: it is reported and left out.
        QCOMPARE(run(vertical, callbacks, output), JoinOutcome::Written);
        QCOMPARE(callbacks.failures.size(), 1);
        // The report starts with the step number and a colon.
        QVERIFY(callbacks.failures.front().startsWith(QString::number(step) + QLatin1Char(':')));
        // Vertical: a and b are copied as they are, each followed by CR LF, and the middle entry
        // adds nothing. Horizontal: the middle entry adds no column, so a1 and b1 are joined by a
        // single comma.
        QCOMPARE(readFile(output),
                 vertical ? QByteArray("a1\na2\n\r\nb1\n\r\n") : QByteArray("a1,b1\r\na2\r\n"));
    }

    void outputFileListedAsInputIsRead() {
        QTemporaryDir dir;
        const QString output = writeFile(dir.filePath(QStringLiteral("joined.log")), "old\n");
        ListCallbacks callbacks;
        callbacks.paths = {output, writeFile(dir.filePath(QStringLiteral("a")), "new")};
        QCOMPARE(run(true, callbacks, output), JoinOutcome::Written);
        // The earlier text of the output is read as the first input before the output is replaced:
        // old and its LF, CR LF, then new and CR LF.
        QCOMPARE(readFile(output), QByteArray("old\n\r\nnew\r\n"));
    }

    void readOnlyEarlierOutputIsReplaced_data() {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    // An earlier output this user may not write, in a folder they may write, is
    // replaced by a new file; the earlier file itself is not changed.
    void readOnlyEarlierOutputIsReplaced() {
        QFETCH(bool, vertical);
        QTemporaryDir dir;
        const QString output = writeFile(dir.filePath(QStringLiteral("joined.log")), "old");
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(output, readOnly));
        const QString earlier = dir.filePath(QStringLiteral("earlier-link"));
        // A second name for the same file, to see whether the earlier file's bytes are changed.
        QVERIFY(::link(QFile::encodeName(output).constData(),
                       QFile::encodeName(earlier).constData()) == 0);
        ListCallbacks callbacks;
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), "new")};
        QCOMPARE(run(vertical, callbacks, output), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        // The output name now holds the new bytes.
        QCOMPARE(readFile(output), QByteArray("new\r\n"));
        QCOMPARE(QFile::permissions(output) & 0x7077, readOnly);  // kept its bits
        // The hard link still reads old, so the output name now points at a new file rather than
        // at the old one rewritten.
        QCOMPARE(readFile(earlier), QByteArray("old"));
        QCOMPARE(QFile::permissions(earlier) & 0x7077, readOnly);
        // No temporary file is left beside them.
        QCOMPARE(folderEntries(dir.path()), (QStringList{"a", "earlier-link", "joined.log"}));
    }

    // A failing write is reported once; the earlier output stays whole and no
    // temporary file is left behind.
    void writeFailureKeepsEarlierOutput_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("step");
        QTest::newRow("vertical") << true << 140;
        QTest::newRow("horizontal") << false << 206;
    }
    void writeFailureKeepsEarlierOutput() {
        QFETCH(bool, vertical);
        QFETCH(int, step);
        QTemporaryDir dir;
        const QString output = writeFile(dir.filePath(QStringLiteral("joined.log")), "earlier");
        ListCallbacks callbacks;
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("big")), bigFile(3 << 20)),
                           writeFile(dir.filePath(QStringLiteral("small")), "x")};
        JoinOutcome outcome;
        {
            // The file-size limit of 1 MiB holds only for this scope, so writing the 3 MiB input
            // fails, and the limit is lifted again before the checks.
            FileSizeLimit limit(1 << 20);
            outcome = run(vertical, callbacks, output);
        }
        QCOMPARE(outcome, JoinOutcome::Failed);
        QCOMPARE(callbacks.failures.size(), 1);
        QVERIFY2(
            callbacks.failures.front().startsWith(QString::number(step) + QStringLiteral(": ")),
            qPrintable(callbacks.failures.front()));
        // The report carries a real reason, not the generic unknown-error text.
        QVERIFY2(!callbacks.failures.front().contains(QStringLiteral("Unknown error")),
                 qPrintable(callbacks.failures.front()));
        // The earlier output is untouched, and no temporary file remains.
        QCOMPARE(readFile(output), QByteArray("earlier"));
        QCOMPARE(folderEntries(dir.path()), (QStringList{"big", "joined.log", "small"}));
    }

    // A folder that takes no temporary file: a writable earlier output is
    // replaced in place, only once everything was written (the output may be
    // one of the inputs); a read-only one stays, with one report.
    void unwritableFolder_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("earlier output writable") << true;
        QTest::newRow("earlier output read-only") << false;
    }
    void unwritableFolder() {
        QFETCH(bool, writable);
        if (runningAsRoot())
            QSKIP("permission bits deny root nothing; the unprivileged run covers this");
        QTemporaryDir dir;
        const QString input = writeFile(dir.filePath(QStringLiteral("a")), bigFile(3 << 20));
        const QString output = writeFile(dir.filePath(QStringLiteral("joined.log")), "earlier");
        if (!writable) QVERIFY(QFile::setPermissions(output, QFileDevice::ReadOwner));
        // Reads the output's inode number, to tell a rewrite in place from a new file.
        const auto inode = [&] {
            struct stat info {};
            ::stat(QFile::encodeName(output).constData(), &info);
            return info.st_ino;
        };
        const auto before = inode();
        ListCallbacks callbacks;
        // The output is also the second input.
        callbacks.paths = {input, output};
        // Read and search only: no new file can be made in the folder, so the run cannot stage its
        // output beside the target.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A temporary folder of this run's own, to see that staging leaves nothing in it.
        QTemporaryDir staging;
        // TMPDIR is saved and pointed at a folder of this test's own, then restored, or unset
        // again, right after the run.
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(staging.path()));
        const JoinOutcome outcome = run(true, callbacks, output);
        tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
        // Write access is given back before any check, so the folder can be cleaned up even if a
        // check fails.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (writable) {
            QCOMPARE(callbacks.failures.join(QLatin1Char('|')), QString());
            QCOMPARE(outcome, JoinOutcome::Written);
            // The input, CR LF, then the earlier output as it was before the run, and CR LF: the
            // output's own bytes were read before it was overwritten.
            QCOMPARE(readFile(output), readFile(input) + "\r\nearlier\r\n");
            // Same inode: the output was written in place.
            QCOMPARE(inode(), before);
        } else {
            QCOMPARE(outcome, JoinOutcome::Failed);
            QCOMPARE(callbacks.failures.size(), 1);
            // A read-only earlier output is left as it was.
            QCOMPARE(readFile(output), QByteArray("earlier"));
        }
        // Staging left nothing behind in TMPDIR.
        QCOMPARE(folderEntries(staging.path()), QStringList());
    }

    // A stop said at a block read ends the run there, in every direction, also
    // while the first file of a merge stays the earliest: nothing is written and
    // the rest of the file is not read.
    void stoppedRunWritesNothing_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("vertical") << int(JoinDirection::Vertical);
        QTest::newRow("horizontal") << int(JoinDirection::Horizontal);
        QTest::newRow("merge by time") << int(JoinDirection::ByTime);
    }
    void stoppedRunWritesNothing() {
        QFETCH(int, direction);
        QTemporaryDir dir;
        const QString output = writeFile(dir.filePath(QStringLiteral("joined.log")), "earlier");
        QByteArray early;
        // 24 MiB of lines, all stamped 09:00:00 with a rising fraction, all earlier than b's
        // 10:00.
        for (int k = 0; early.size() < (24 << 20); ++k)
            early += "2026-12-13T09:00:00." + QByteArray::number(100000 + k) + "Z a line\n";
        ListCallbacks callbacks;
        callbacks.paths = {
            writeFile(dir.filePath(QStringLiteral("a")), early),
            writeFile(dir.filePath(QStringLiteral("b")), "2026-12-13T10:00:00Z b\n")};
        // Stop once more than 4 MiB has been reported as read.
        callbacks.stopAfterBytes = 4 << 20;
        QCOMPARE(join(JoinDirection(direction), callbacks, output), JoinOutcome::Cancelled);
        // Reading ends far short of the 24 MiB: less than 12 MiB was read.
        QVERIFY2(callbacks.bytesRead < (12 << 20),
                 qPrintable(QString::number(callbacks.bytesRead)));
        // A cancelled run leaves the earlier output and the folder as they were.
        QCOMPARE(readFile(output), QByteArray("earlier"));
        QCOMPARE(folderEntries(dir.path()), (QStringList{"a", "b", "joined.log"}));

        ListCallbacks atSecondFile;  // and at the next file's turn
        atSecondFile.paths = callbacks.paths;
        // Stop at the first callback after a file with an index above 1 begins.
        atSecondFile.stopAfter = 1;
        QCOMPARE(join(JoinDirection(direction), atSecondFile, output), JoinOutcome::Cancelled);
        QCOMPARE(readFile(output), QByteArray("earlier"));
    }

    // Entries in time order: a timestamped line and the lines after it that have none.
    void mergeByTime_data() {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QByteArray>("joined");
        using Files = QList<QByteArray>;
        // Continuation lines follow their stamped line, and LF and CR LF inputs both come out as
        // CR LF.
        QTest::newRow("interleaved, stack trace kept whole")
            << Files{"2026-12-13T10:00:01Z a1\n2026-12-13T10:00:04Z a2 failed\n  at A.run\n"
                     "  at Main.main\n2026-12-13T10:00:06Z a3\n",
                     "2026-12-13T10:00:02Z b1\r\n2026-12-13T10:00:05Z b2\r\n"}
            << QByteArray("2026-12-13T10:00:01Z a1\r\n2026-12-13T10:00:02Z b1\r\n"
                          "2026-12-13T10:00:04Z a2 failed\r\n  at A.run\r\n  at Main.main\r\n"
                          "2026-12-13T10:00:05Z b2\r\n2026-12-13T10:00:06Z a3\r\n");
        QTest::newRow("lines before the first timestamp belong to the first entry")
            << Files{"2026-12-13T10:00:01Z a1\n", "header\n2026-12-13T10:00:00Z b1\n"}
            << QByteArray("header\r\n2026-12-13T10:00:00Z b1\r\n2026-12-13T10:00:01Z a1\r\n");
        QTest::newRow("a file without timestamps comes first, whole")
            << Files{"2026-12-13T10:00:01Z a1\n", "plain 1\nplain 2"}
            << QByteArray("plain 1\r\nplain 2\r\n2026-12-13T10:00:01Z a1\r\n");
        QTest::newRow("an empty file adds nothing") << Files{"", "2026-12-13T10:00:01Z b1\n", ""}
                                                    << QByteArray("2026-12-13T10:00:01Z b1\r\n");
        // Whole counts are read from the last one's shape on: a count of
        // another length, a fraction, or a number that is no stamp read whole.
        QTest::newRow("whole counts change their unit")
            << Files{"1765620001 a1\n1765620004 a2\n42 not a stamp\n1765620006500 a3 in ms\n"
                     "1765620008.25 a4\n1765620010\n",
                     "1765620002 b1\n1765620007 b2\n1765620009\tb3\n"}
            << QByteArray("1765620001 a1\r\n1765620002 b1\r\n1765620004 a2\r\n42 not a stamp\r\n"
                          "1765620006500 a3 in ms\r\n1765620007 b2\r\n1765620008.25 a4\r\n"
                          "1765620009\tb3\r\n1765620010\r\n");
        // 11:00+01:00 and 10:00Z are the same instant, so a1 and a2 keep their order, and file a's
        // entries come before b's.
        QTest::newRow("equal times keep list order")
            << Files{"2026-12-13T11:00:00+01:00 a1\n2026-12-13T10:00:00Z a2\n",
                     "2026-12-13T10:00:00Z b1\n"}
            << QByteArray(
                   "2026-12-13T11:00:00+01:00 a1\r\n2026-12-13T10:00:00Z a2\r\n"
                   "2026-12-13T10:00:00Z b1\r\n");
        // a2 is earlier than a1 in the same file, and the merge puts it first; a1's continuation
        // line moves with a1.
        QTest::newRow("a file that goes back in time is put in time order")
            << Files{"2026-12-13T10:00:05Z a1\n  more of a1\n2026-12-13T10:00:01Z a2\n",
                     "2026-12-13T10:00:03Z b1\n"}
            << QByteArray(
                   "2026-12-13T10:00:01Z a2\r\n2026-12-13T10:00:03Z b1\r\n"
                   "2026-12-13T10:00:05Z a1\r\n  more of a1\r\n");
        QTest::newRow("out of order: equal times keep list order, then file order")
            << Files{"2026-12-13T10:00:05Z a1\n2026-12-13T10:00:03Z a2\n2026-12-13T10:00:03Z a3\n",
                     "2026-12-13T10:00:03Z b1\n"}
            << QByteArray(
                   "2026-12-13T10:00:03Z a2\r\n2026-12-13T10:00:03Z a3\r\n"
                   "2026-12-13T10:00:03Z b1\r\n2026-12-13T10:00:05Z a1\r\n");
        // The lengths 38 and 65 are given because the bytes hold a NUL. The Latin-1 byte, the
        // bytes 0xff 0xfe and the lone CR pass through unchanged, and b1, which has no terminator,
        // gets CR LF.
        QTest::newRow("bytes are never decoded")
            << Files{QByteArray("2026-12-13T10:00:02Z caf\xe9 \0 nul\n\xff\xfe\rcr\n", 38),
                     "2026-12-13T10:00:01Z b1"}
            << QByteArray(
                   "2026-12-13T10:00:01Z b1\r\n2026-12-13T10:00:02Z caf\xe9 \0 nul\r\n"
                   "\xff\xfe\rcr\r\n",
                   65);
    }
    void mergeByTime() {
        QFETCH(QList<QByteArray>, files);
        QFETCH(QByteArray, joined);
        QTemporaryDir dir;
        ListCallbacks callbacks;
        // The files are named 0, 1, 2 and so on, in list order.
        for (qsizetype k = 0; k < files.size(); ++k)
            callbacks.paths << writeFile(dir.filePath(QString::number(k)), files[k]);
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(int(files.size()), output, callbacks), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        QCOMPARE(readFile(output), joined);
    }

    // Each shape of stamp, its entries dealt into two files by blocks of
    // three, comes back merged byte for byte.
    void shapesMergedBack_data() {
        QTest::addColumn<QString>("shape");  // %1: the seconds, two digits
        QTest::newRow("tab between date and time") << "2021-03-04\t07:12:%1 UTC e";
        QTest::newRow("time in brackets") << "2021-03-04 [07:12:%1] e";
        QTest::newRow("date and time keys") << "date=2021-03-04 time=07:12:%1 e";
        QTest::newRow("a key named as a time") << "devTime=2021-03-04 07:12:%1.120000 e";
        QTest::newRow("glued day, month and year") << "[04Mar2021 07:12:%1.120] e";
        QTest::newRow("DB2, offset in minutes") << "2021-03-04-07.12.%1.120000-300 e";
        QTest::newRow("JSON behind a prefix")
            << "web  | {\"level\":\"info\",\"ts\":16148419%1.5,\"msg\":\"e\"}";
        QTest::newRow("JSON with a quoted stamp")
            << "{\"log\":\"[2021-02-%1T07:12:00Z]\",\"time\":\"2021-03-04T07:12:%1Z\"}";
        QTest::newRow("time behind a process id") << "42%1 07:12:%1.120000 open(";
        QTest::newRow("time glued to a bracket") << "07:12:%1[Worker] e";
        QTest::newRow("two-digit month/day/year") << "[10/27/21 07:12:%1:120 GMT] e";
        QTest::newRow("a count column after a process id") << "4242 16148419%1.000001 open(";
    }
    void shapesMergedBack() {
        QFETCH(QString, shape);
        QByteArray whole;
        QByteArray parts[2];
        // Twelve lines, with seconds 10, 13, and so on up to 43.
        for (int k = 0; k < 12; ++k) {
            const QByteArray line =
                shape.arg(10 + k * 3, 2, 10, QLatin1Char('0')).toUtf8() + "\n";
            whole += line;
            parts[(k / 3) % 2] += line;
        }
        QTemporaryDir dir;
        ListCallbacks callbacks;
        // a.log, listed first, holds part 1, whose first entry is later than b.log's, so the order
        // must come from the stamps and not from the list.
        callbacks.paths << writeFile(dir.filePath("a.log"), parts[1])
                        << writeFile(dir.filePath("b.log"), parts[0]);
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        // The merged output is the whole log with CR LF line ends.
        QCOMPARE(readFile(output), QByteArray(whole).replace("\n", "\r\n"));
    }

    // Files whose entries go back and forth in time come out in true time
    // order: a stable sort by instant, equal instants in list order and then
    // in file order; in memory, in runs on disk when the memory is small
    // (more runs than are merged at once, and an entry larger than the memory).
    void trueTimeOrder_data() {
        QTest::addColumn<qsizetype>("memory");
        QTest::addColumn<int>("bigEntry");  // bytes of one entry's continuation line
        QTest::newRow("in memory") << qsizetype(32) << 0;
        QTest::newRow("runs on disk, merged in steps") << qsizetype(512) << 0;
        QTest::newRow("an entry larger than the memory") << qsizetype(512) << 20000;
    }
    void trueTimeOrder() {
        QFETCH(qsizetype, memory);
        QFETCH(int, bigEntry);
        struct Stamped {
            qint64 seconds;
            int file, position;
            QByteArray bytes;
        };
        std::vector<Stamped> all;
        // A fixed seed gives the same entries on every run.
        QRandomGenerator random(1213);
        QByteArray contents[3];
        for (int file = 0; file < 3; ++file) {
            // For files 0 and 2, the step back, bounded(60)/2*2, is an even 0 to 58 seconds:
            // drawing 37 at k = 10 gives 30 - 36 = -6.
            for (int k = 0; k < 600; ++k) {
                // File 1 is in order; the others step back now and then, by
                // up to a minute, with many equal seconds.
                const qint64 seconds = file == 1 ? k * 3 : k * 3 - qint64(random.bounded(60)) / 2 * 2;
                QByteArray entry = QDateTime::fromSecsSinceEpoch(1796169600 + seconds, Qt::UTC)
                                       .toString(Qt::ISODate)
                                       .toLatin1() +
                                   " f" + QByteArray::number(file) + " e" + QByteArray::number(k) +
                                   "\n";
                // Every seventh entry has a continuation line, which must move with it.
                if (k % 7 == 0) entry += "  continued " + QByteArray::number(k) + "\n";
                // One entry of file 0 gets a continuation of bigEntry bytes, larger than the 512
                // bytes of memory in that row.
                if (bigEntry && file == 0 && k == 300) entry += QByteArray(bigEntry, 'x') + "\n";
                contents[file] += entry;
                all.push_back({seconds, file, k, entry});
            }
        }
        // The expected order is stable by seconds, then by file, then by position in the file.
        std::stable_sort(all.begin(), all.end(), [](const Stamped& a, const Stamped& b) {
            return a.seconds != b.seconds ? a.seconds < b.seconds
                                          : (a.file != b.file ? a.file < b.file : a.position < b.position);
        });
        QByteArray expected;
        for (const Stamped& entry : all) expected += entry.bytes;
        expected.replace("\n", "\r\n");

        QTemporaryDir dir;
        ListCallbacks callbacks;
        for (int file = 0; file < 3; ++file)
            callbacks.paths << writeFile(dir.filePath(QString::number(file)), contents[file]);
        // The request is built here rather than through join(), so that sortMemory can be set.
        JoinRequest request;
        request.direction = JoinDirection::ByTime;
        request.fileCount = 3;
        // 32 means keep the default memory; any other value is set as given.
        request.sortMemory = memory == 32 ? request.sortMemory : memory;
        request.outputPath = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(runJoin(request, callbacks), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        QCOMPARE(readFile(request.outputPath), expected);
    }

    // A journal's text has no size known up front, whatever its file's size:
    // the system's journal read for a unit was once taken for an empty file,
    // read through a buffer of 16 bytes, and its stamps read to the minute.
    void journalTextHasNoKnownSize() {
        JoinInput system;
        // Skipped where no system journal can be opened.
        if (!system.openJournal("no-such-unit")) QSKIP("no journal to open here");
        QCOMPARE(system.knownSize(), qint64(-1));
    }

    // A journal read for one unit gives its entries and the manager's about it,
    // as journalctl -u does ("orders" is orders.service).
    void journalOfOneUnit() {
        const QString remote = QStringLiteral("/usr/lib/systemd/systemd-journal-remote");
        if (!QFileInfo::exists(remote)) QSKIP("needs systemd-journal-remote to make a journal");
        QTemporaryDir dir;
        // Three records in journal export text: one for another unit, one from the manager about
        // orders.service, and one from orders itself.
        const QString exported = writeFile(
            dir.filePath(QStringLiteral("e.export")),
            "__REALTIME_TIMESTAMP=1796119200000000\n_HOSTNAME=h\nSYSLOG_IDENTIFIER=nginx\n"
            "_SYSTEMD_UNIT=nginx.service\nMESSAGE=n1\n\n"
            "__REALTIME_TIMESTAMP=1796119201000000\n_HOSTNAME=h\nSYSLOG_IDENTIFIER=systemd\n"
            "_PID=1\nUNIT=orders.service\nMESSAGE=Started orders.\n\n"
            "__REALTIME_TIMESTAMP=1796119202000000\n_HOSTNAME=h\nSYSLOG_IDENTIFIER=orders\n"
            "_PID=7\n_SYSTEMD_UNIT=orders.service\nMESSAGE=o1\n\n");
        const QString journal = dir.filePath(QStringLiteral("h.journal"));
        QProcess make;
        // systemd-journal-remote turns the export text into a journal file.
        make.start(remote, {"-o", journal, exported});
        QVERIFY(make.waitForFinished(30000));
        QFile file(journal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        // The journal is read through the open descriptor, not through its path.
        const std::unique_ptr<JournalText> text = JournalText::openFile(file.handle(), error);
        QVERIFY2(text, qPrintable(error));
        // Only entries for orders are kept, so the nginx record drops out.
        text->matchUnit("orders");
        char buffer[4096];
        // A single read of 4 KiB holds both lines.
        const qint64 got = text->read(buffer, sizeof buffer);
        const QList<QByteArray> lines = QByteArray(buffer, int(got)).split('\n');
        QCOMPARE(lines.size(), 3);  // two and the empty rest
        // Each line ends with the host, identifier[pid], a colon and the message.
        QVERIFY(lines[0].endsWith(" h systemd[1]: Started orders."));
        QVERIFY(lines[1].endsWith(" h orders[7]: o1"));
    }

    // Every stamp form, its log cut into two files by blocks of three entries
    // and merged back, comes out as it was, byte for byte.
    void everyFormMergedBack_data() {
        QTest::addColumn<QString>("form");  // QDateTime format, or a name below
        QTest::newRow("ISO, Z") << "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'";
        QTest::newRow("ISO, blank before the offset") << "yyyy-MM-dd HH:mm:ss' +0100'";
        QTest::newRow("ISO, UTC after a blank") << "yyyy-MM-dd HH:mm:ss.zzz' UTC'";
        QTest::newRow("ISO basic") << "yyyyMMdd'T'HHmmss'Z'";
        QTest::newRow("dashed date, dotted time") << "yyyy-MM-dd-HH.mm.ss.zzz'000'";
        QTest::newRow("slashes") << "yyyy/MM/dd HH:mm:ss";
        QTest::newRow("slashes, two-digit year") << "yy/MM/dd HH:mm:ss";
        QTest::newRow("compact") << "yyMMdd HHmmss";
        QTest::newRow("compact with colons, unpadded") << "colons";
        QTest::newRow("ctime") << "ddd MMM dd HH:mm:ss yyyy";
        QTest::newRow("ctime in brackets, fraction") << "'['ddd MMM dd HH:mm:ss.zzz'000' yyyy']'";
        QTest::newRow("day-month name-year") << "dd-MMM-yyyy HH:mm:ss.zzz";
        QTest::newRow("European") << "dd.MM.yyyy HH:mm:ss";
        QTest::newRow("syslog") << "MMM dd HH:mm:ss";
        QTest::newRow("syslog, day after one blank, fraction") << "MMM d HH:mm:ss.zzz";
        QTest::newRow("month and day") << "MM-dd HH:mm:ss.zzz";
        QTest::newRow("month and day, dotted, in brackets") << "'['MM.dd HH:mm:ss']'";
        QTest::newRow("Unix seconds, fraction") << "epoch";
        QTest::newRow("Unix milliseconds") << "epoch-ms";
        QTest::newRow("web server") << "'10.0.0.1 - - ['dd/MMM/yyyy:HH:mm:ss' +0000]'";
        QTest::newRow("after prefix fields") << "'host-a 42 INFO 'yyyy-MM-dd HH:mm:ss";
        QTest::newRow("zone abbreviation") << "yyyy-MM-dd HH:mm:ss.zzz' PDT [7] LOG:'";
        QTest::newRow("zone database name") << "yyyy-MM-dd HH:mm:ss' Europe/Berlin'";
        QTest::newRow("two blanks") << "yyyy-MM-dd'  'HH:mm:ss";
        QTest::newRow("day first, dashes, offset") << "dd-MM-yyyy HH:mm:ss' +0300'";
        QTest::newRow("month first, slashes") << "MM/dd/yyyy HH:mm:ss";
        QTest::newRow("year first, dots") << "yyyy.MM.dd HH:mm:ss";
        QTest::newRow("12-hour clock") << "MMM d, yyyy h:mm:ss AP";
        QTest::newRow("pid and role, day and month name") << "'5127:M 'dd MMM HH:mm:ss.zzz";
        QTest::newRow("level letter and month-day") << "'I'MMdd HH:mm:ss.zzz'000 4242 srv.cc:7]'";
        QTest::newRow("month name, day, short year") << "MMM-dd-yy HH:mm:ss";
        QTest::newRow("month name, day, year") << "MMM dd yyyy HH:mm:ss";
        QTest::newRow("weekday and comma") << "ddd, d MMM yyyy HH:mm:ss' +0000'";
        QTest::newRow("ctime, zone before the year") << "ddd MMM dd HH:mm:ss' CET 'yyyy";
        QTest::newRow("day first in brackets") << "'['dd/MMM/yyyy HH:mm:ss']'";
        QTest::newRow("dash between date and time") << "'L 'MM/dd/yyyy' - 'HH:mm:ss':'";
        QTest::newRow("colons in the date") << "yyyy:MM:dd-HH:mm:ss':'";
        QTest::newRow("::-separated prefix") << "'MainThread::INFO::'yyyy-MM-dd HH:mm:ss,zzz'::'";
        QTest::newRow("XML attribute") << "'<evt ts=\"'yyyy-MM-dd'T'HH:mm:ss.zzz'\"'";
        QTest::newRow("JSON line") << "'{\"level\":\"info\",\"ts\":\"'yyyy-MM-dd'T'HH:mm:ss.zzz'Z\"}'";
        QTest::newRow("key=value line") << "'level=info time=\"'yyyy-MM-dd'T'HH:mm:ss.zzz'Z\"'";
        QTest::newRow("time of day alone") << "HH:mm:ss.zzz'000'";
        QTest::newRow("audit record") << "audit";
        QTest::newRow("TAI64N") << "tai64n";
        QTest::newRow("Unix microseconds in brackets") << "epoch-us";
    }
    void everyFormMergedBack() {
        QFETCH(QString, form);
        // Sixty entries 37.001 s apart, starting at 23:40:00.250, run past midnight to
        // 00:16:23.309, and the milliseconds rise by one per entry, from 250 to 309.
        const QDateTime begin(QDate(2026, 12, 1), QTime(23, 40, 0, 250), Qt::UTC);
        QByteArray original, parts[2];
        for (int entry = 0; entry < 60; ++entry) {
            const QDateTime at = begin.addMSecs(qint64(entry) * 37001);
            QString stamp;
            // QDateTime cannot write these forms, so they are built by hand: colons with unpadded
            // fields, microseconds in brackets, audit records with a serial, TAI64N as a 16-digit
            // hex label followed by 8 hex digits of nanoseconds, and Unix seconds or milliseconds.
            if (form == QStringLiteral("colons"))
                stamp = at.toString(QStringLiteral("yyyyMMdd-")) + QStringLiteral("%1:%2:%3:%4")
                                                                       .arg(at.time().hour())
                                                                       .arg(at.time().minute())
                                                                       .arg(at.time().second())
                                                                       .arg(at.time().msec());
            else if (form == QStringLiteral("epoch-us"))
                stamp = QStringLiteral("[%1]").arg(at.toMSecsSinceEpoch() * 1000 + entry % 1000);
            else if (form == QStringLiteral("audit"))
                stamp = QStringLiteral("type=SYSCALL msg=audit(%1.%2:%3):")
                            .arg(at.toSecsSinceEpoch())
                            .arg(at.time().msec(), 3, 10, QLatin1Char('0'))
                            .arg(4000 + entry);
            else if (form == QStringLiteral("tai64n"))
                stamp = QStringLiteral("@%1%2")
                            .arg(quint64(0x400000000000000aULL) + quint64(at.toSecsSinceEpoch()), 16,
                                 16, QLatin1Char('0'))
                            .arg(at.time().msec() * 1000000, 8, 16, QLatin1Char('0'));
            else if (form.startsWith(QStringLiteral("epoch")))
                stamp = form == QStringLiteral("epoch")
                            ? QString::number(at.toSecsSinceEpoch()) + QLatin1Char('.') +
                                  QString::number(at.time().msec()).rightJustified(3, u'0')
                            : QString::number(at.toMSecsSinceEpoch());
            else
                stamp = at.toString(form);
            // Each line also carries a second date after its stamp, which must not be taken for
            // the stamp.
            QByteArray lines = stamp.toLatin1() + " worker-" + QByteArray::number(entry % 7) +
                               " handled 2026-01-01 00:00:00 request\n";
            // Every fourth entry gets a continuation line holding date-like text, and that line
            // must stay with its entry.
            if (entry % 4 == 1)
                lines += "  at Frame.run 12-13 10:00:00 (Frame.java:" + QByteArray::number(entry) +
                         ")\n";
            original += lines;
            parts[entry / 3 % 2] += lines;
        }
        QTemporaryDir dir;
        ListCallbacks callbacks;
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), parts[0]),
                           writeFile(dir.filePath(QStringLiteral("b")), parts[1])};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        // No file may be reported as having no stamps.
        QCOMPARE(callbacks.stampless, QStringList());
        QCOMPARE(readFile(output), original.replace("\n", "\r\n"));
    }

    // Files large enough to be read ahead on threads of their own, with lines
    // longer than half the read buffer and longer than all of it: the merge and
    // the horizontal join give what a plain reading gives.
    void readAheadAcrossBlocks_data() {
        QTest::addColumn<bool>("merge");
        QTest::newRow("merge by time") << true;
        QTest::newRow("horizontal") << false;
    }
    void readAheadAcrossBlocks() {
        QFETCH(bool, merge);
        QByteArray files[2];
        QList<QByteArray> lines[2];
        for (int k = 0; k < 24000; ++k) {
            const int file = k % 2;
            const int length = k % 997 == 0 ? 700000 : k % 1999 == 0 ? 1500000 : 120 + k % 300;
            // Stamps rise by one second per line, and lines alternate between the files, so the
            // merge interleaves a and b.
            QByteArray line = QDateTime(QDate(2026, 12, 13), QTime(0, 0), Qt::UTC)
                                  .addMSecs(qint64(k) * 1000)
                                  .toString(Qt::ISODateWithMs)
                                  .toLatin1() +
                              ' ' + QByteArray(length, char('a' + k % 26));
            // Every third line ends in CR LF and the others in LF; both end a line.
            files[file] += line + (k % 3 ? "\n" : "\r\n");
            lines[file] << line;
        }
        QVERIFY(files[0].size() > (5 << 20) && files[1].size() > (5 << 20));
        QTemporaryDir dir;
        ListCallbacks callbacks;
        callbacks.separatorText = ",";
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), files[0]),
                           writeFile(dir.filePath(QStringLiteral("b")), files[1])};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(merge ? mergeFiles(2, output, callbacks) : run(false, callbacks, output),
                 JoinOutcome::Written);
        QByteArray expected;
        // Each file holds 12000 lines: the merge alternates them, and the horizontal join puts
        // line k of both files together with a comma.
        for (qsizetype k = 0; k < lines[0].size(); ++k)
            expected += merge ? lines[0][k] + "\r\n" + lines[1][k] + "\r\n"
                              : lines[0][k] + "," + lines[1][k] + "\r\n";
        const QByteArray joined = readFile(output);
        QCOMPARE(joined.size(), expected.size());
        QVERIFY(joined == expected);
        // The engine reads ahead only where there are cores to spare: the
        // reader itself, reading ahead whatever the machine.
        LineReader reader;
        QVERIFY(reader.input().open(callbacks.paths[0]) && reader.start(1 << 20, true));
        QList<QByteArray> read;
        std::string_view piece;
        bool last = false;
        while (reader.nextLine(piece, last)) {
            QByteArray line(piece.data(), qsizetype(piece.size()));
            while (!last && reader.nextPiece(piece, last))
                line += QByteArray(piece.data(), qsizetype(piece.size()));
            read << line;
        }
        QVERIFY(reader.error().isEmpty());
        QCOMPARE(read.size(), lines[0].size());
        QVERIFY(read == lines[0]);
    }

    // A file without a readable stamp is named, once.
    void filesWithoutStampsAreNamed() {
        QTemporaryDir dir;
        ListCallbacks callbacks;
        callbacks.paths = {writeFile(dir.filePath(QStringLiteral("a")), "2026-12-13T10:00:01Z a\n"),
                           writeFile(dir.filePath(QStringLiteral("plain")), "one\ntwo\n"),
                           writeFile(dir.filePath(QStringLiteral("empty")), "")};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(3, output, callbacks), JoinOutcome::Written);
        // Only plain is named: the empty file has no lines that could lack a stamp.
        QCOMPARE(callbacks.stampless, QStringList{callbacks.paths[1]});
        // The file without stamps comes first, whole.
        QCOMPARE(readFile(output), QByteArray("one\r\ntwo\r\n2026-12-13T10:00:01Z a\r\n"));
    }

    // Syslog stamps have no year: a file last changed in January that begins in
    // December began the year before, so its December entries come first.
    void mergeSyslogAcrossTheYear() {
        QTemporaryDir dir;
        ListCallbacks callbacks;
        const QString syslog = writeFile(dir.filePath(QStringLiteral("syslog")),
                                         "Dec 31 23:59:58 host old\nJan  1 00:00:02 host new\n");
        QFile file(syslog);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A change time in January makes the Dec 31 line fall in the year before and the Jan 1
        // line in that year, so the app's line falls between them.
        QVERIFY(file.setFileTime(QDateTime(QDate(2027, 1, 2), QTime(12, 0)),
                                 QFileDevice::FileModificationTime));
        file.close();
        callbacks.paths = {
            syslog, writeFile(dir.filePath(QStringLiteral("app")), "2027-01-01 00:00:01 app\n")};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        QCOMPARE(readFile(output), QByteArray("Dec 31 23:59:58 host old\r\n2027-01-01 00:00:01 "
                                              "app\r\nJan  1 00:00:02 host new\r\n"));
    }

    // A file rotated or deleted while the merge reads it is joined as it was
    // when opened: reading it again (here for the year of its stamps) goes
    // through the file that was opened, not through its name.
    void fileRotatedOrDeletedWhileMergedIsJoinedWhole_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("renamed, and a new file made under its name") << true;
        QTest::newRow("deleted") << false;
    }
    void fileRotatedOrDeletedWhileMergedIsJoinedWhole() {
        QFETCH(bool, replaced);
        // Changes the first file's name once its first bytes were read.
        struct RotatingHost : ListCallbacks {
            std::function<void()> rotate;
            Flow read(qint64 bytes) override {
                // rotate runs once, at the first read report, so the rest of the file is read
                // after its name was changed or removed.
                if (rotate) std::exchange(rotate, nullptr)();
                return ListCallbacks::read(bytes);
            }
        };
        QTemporaryDir dir;
        QByteArray syslog;
        // About 3 MiB of lines without a year, all stamped Dec 13.
        for (int k = 0; syslog.size() < (3 << 20); ++k)
            syslog += "Dec 13 10:" + QByteArray::number(10 + k / 100000) + ":00 host app[" +
                      QByteArray::number(k) + "]: a line of the log being rotated\n";
        const QString log = writeFile(dir.filePath(QStringLiteral("app.log")), syslog);
        RotatingHost callbacks;
        callbacks.paths = {log, writeFile(dir.filePath(QStringLiteral("b")), "")};
        callbacks.rotate = [&] {
            if (replaced) {
                QVERIFY(QFile::rename(log, log + QStringLiteral(".1")));
                // The new file under the old name has a different line, which must not reach the
                // output.
                writeFile(log, "Dec 13 10:00:00 host app[0]: the new file\n");
            } else {
                QVERIFY(QFile::remove(log));
            }
        };
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        QCOMPARE(callbacks.failures, QStringList());
        // rotate is empty, so the change did happen.
        QVERIFY(!callbacks.rotate);
        QByteArray expected = syslog;
        expected.replace("\n", "\r\n");
        // The output is the original file's bytes with CR LF line ends.
        QVERIFY(readFile(output) == expected);
    }

    // More files than may be open at once are joined in rounds through
    // temporary files, with the same bytes as one pass: rows of uneven files
    // with empty lines, a last line ending in a lone CR and a separator holding
    // a line break; entries out of order, equal times, continuation lines, a
    // file without stamps, labels and a time window.
    void roundsGiveTheBytesOfOnePass_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("windowed");
        QTest::newRow("horizontal") << int(JoinDirection::Horizontal) << false;
        QTest::newRow("merge by time, labelled") << int(JoinDirection::ByTime) << false;
        QTest::newRow("merge by time, a time window") << int(JoinDirection::ByTime) << true;
    }
    void roundsGiveTheBytesOfOnePass() {
        QFETCH(int, direction);
        QFETCH(bool, windowed);
        QTemporaryDir dir;
        QRandomGenerator random(42);
        QStringList paths;
        for (int k = 0; k < 50; ++k) {
            QByteArray content;
            // Files 5, 22 and 39 have no stamps.
            if (k % 17 == 5) {
                content = "a file without stamps\n\nits last line\n";
            } else {
                const int lines = int(random.bounded(40));
                for (int j = 0; j < lines; ++j) {
                    // Random seconds make the entries go out of order and share times.
                    content += "2026-12-13T10:00:" +
                               QByteArray::number(random.bounded(60)).rightJustified(2, '0') +
                               "Z file " + QByteArray::number(k) + " line " + QByteArray::number(j);
                    // Each line with j mod 7 = 3 ends in CR LF and is followed by a continuation
                    // line.
                    content += j % 7 == 3 ? "\r\n  at a continuation line\n" : "\n";
                    // j mod 11 = 4 adds an empty line.
                    if (j % 11 == 4) content += "\n";
                }
                // Files 2, 11, 20, 29, 38 and 47 end in a last line closed only by a lone CR.
                if (k % 9 == 2) content += "a last line that ends in a lone CR\r";
            }
            paths << writeFile(dir.filePath(QStringLiteral("f%1.log").arg(k)), content);
        }
        JoinRequest request;
        request.direction = JoinDirection(direction);
        request.fileCount = int(paths.size());
        // A separator holding a line break, used only in the horizontal row.
        if (request.direction == JoinDirection::Horizontal) request.separator = ",\n";
        request.label = request.direction == JoinDirection::ByTime;
        if (windowed) {
            const QDate day(2026, 12, 13);
            // A window from 10:00:10 to 10:00:50 on the stamps' day.
            request.timeWindow.since =
                LogInstant{QDateTime(day, QTime(10, 0, 10), Qt::UTC).toSecsSinceEpoch(), 0};
            request.timeWindow.until =
                LogInstant{QDateTime(day, QTime(10, 0, 50), Qt::UTC).toSecsSinceEpoch(), 0};
        }
        // Runs the same request into the named output with a fresh host; a failed run gives empty
        // bytes, which the checks below catch.
        const auto joined = [&](const QString& name) {
            ListCallbacks callbacks;
            callbacks.paths = paths;
            request.outputPath = dir.filePath(name);
            if (runJoin(request, callbacks) != JoinOutcome::Written) return QByteArray();
            return readFile(request.outputPath);
        };
        const QByteArray onePass = joined(QStringLiteral("one-pass.log"));
        // The one-pass output must hold real content, or the comparison would show little.
        QVERIFY(onePass.size() > 1000);
        // 40 descriptors: four files at a time, and four temporary files
        // before they are joined into one.
        rlimit old{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &old) == 0);
        rlimit few = old;
        few.rlim_cur = 40;
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &few) == 0);
        // The second run has the descriptor limit lowered, and the old limit is restored right
        // after it.
        const QByteArray inRounds = joined(QStringLiteral("in-rounds.log"));
        ::setrlimit(RLIMIT_NOFILE, &old);
        QCOMPARE(inRounds.size(), onePass.size());
        // The run in rounds must give the same bytes as the single pass.
        QVERIFY(inRounds == onePass);
    }

    // Stamps without a year get it from the file's last stamp, read at its
    // end: the merge writes its first entry before the files were read
    // through, and a turn of the year between first and last stamp counts.
    void yearlessStampsWithoutAPassThrough() {
        // Notes how many bytes had been read when the first entry was written.
        struct FirstEntryHost : ListCallbacks {
            qint64 readBeforeFirstEntry = -1;
            Flow wroteEntry() override {
                if (readBeforeFirstEntry < 0) readBeforeFirstEntry = bytesRead;
                return ListCallbacks::wroteEntry();
            }
        };
        QTemporaryDir dir;
        QByteArray syslog;
        // 8 MiB of syslog lines: the first 100000 are dated Dec 31 and the rest Jan 1, with hours
        // wrapping at 24.
        for (int k = 0; syslog.size() < (8 << 20); ++k) {
            const int hour = k / 3600 % 24;
            syslog += (k < 100000 ? "Dec 31 " : "Jan  1 ") +
                      QByteArray::number(hour).rightJustified(2, '0') + ':' +
                      QByteArray::number(k / 60 % 60).rightJustified(2, '0') + ':' +
                      QByteArray::number(k % 60).rightJustified(2, '0') + " host app[" +
                      QByteArray::number(k) + "]: a line\n";
        }
        const QString log = writeFile(dir.filePath(QStringLiteral("syslog")), syslog);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A change time in January makes Dec 31 fall in the year before.
        QVERIFY(file.setFileTime(QDateTime(QDate(2027, 1, 2), QTime(12, 0)),
                                 QFileDevice::FileModificationTime));
        file.close();
        FirstEntryHost callbacks;
        callbacks.paths = {
            log, writeFile(dir.filePath(QStringLiteral("app")), "2026-12-31 23:59:59 app\n")};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        // The first entry was written before 3 of the 8 MiB were read, so the year came from the
        // last stamp and not from reading the whole file.
        QVERIFY2(callbacks.readBeforeFirstEntry < (3 << 20),
                 qPrintable(QString::number(callbacks.readBeforeFirstEntry)));
        const QByteArray joined = readFile(output);
        const qsizetype app = joined.indexOf("2026-12-31 23:59:59 app");
        QVERIFY(app > 0);
        // With Dec 31 in the earlier year, every Dec 31 line sorts before the app's 23:59:59 line,
        // so the line just before it is one of them and none follows it.
        QVERIFY(joined.mid(app - 200, 200).contains("Dec 31 "));
        QVERIFY(joined.mid(app).indexOf("Dec 31 ") < 0);
    }

    // An entry of any size passes whole, whatever the read buffer.
    void mergeEntriesLargerThanTheBuffer() {
        QTemporaryDir dir;
        // A 3 MiB continuation of a's single entry.
        const QByteArray trace = bigFile(3 << 20);
        ListCallbacks callbacks;
        callbacks.paths = {
            writeFile(dir.filePath(QStringLiteral("a")), "2026-12-13T10:00:02Z a\n" + trace),
            writeFile(dir.filePath(QStringLiteral("b")), "2026-12-13T10:00:01Z b\n")};
        const QString output = dir.filePath(QStringLiteral("joined.log"));
        QCOMPARE(mergeFiles(2, output, callbacks), JoinOutcome::Written);
        // b's entry comes first, then a's entry whole, with the trace.
        QByteArray expected = "2026-12-13T10:00:01Z b\r\n2026-12-13T10:00:02Z a\r\n" + trace;
        expected.replace("\n", "\r\n");
        expected.replace("\r\r\n", "\r\n");
        // The output is two bytes longer than expected: the CR LF that ends the trace's last row.
        QCOMPARE(readFile(output).size(), expected.size() + 2);
        QVERIFY(readFile(output) == expected + "\r\n");
    }
};

VARROWBY_CORE_TEST_MAIN(TestJoinEngine)
#include "tst_join_engine.moc"
