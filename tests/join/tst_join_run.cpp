/*
 * Drives the join window end to end through its Start Joining button and checks what each run
 * leaves behind: the output file's bytes and mode, the message and error-report dialogs recorded
 * by the test platform, the progress bar, and which controls are enabled. Each test builds a
 * JoinFixture, lists input files, optionally picks a direction or separator, then clicks start.
 * The run yields to the platform once per file, and tests hook onYield to observe or interfere
 * mid-run by clicking Stop, pressing Escape, closing the window, raising signals or editing the
 * list. Data-driven slots pair each case with the exact dialog text or bytes it must produce.
 */
#include "filelist/file_list_view.h"
#include "platform/file_list.h"
#include "platform/signals/quit_signals.h"
#include "support/fake_platform.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <sys/stat.h>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <map>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// kNoFiles and kNoFolder are the exact texts a refused run must show; refusedRunsTouchNothing
// compares the whole message list against one of them, so any extra dialog fails the test.
const QString kNoFiles = QStringLiteral("No files added.");
const QString kNoFolder = QStringLiteral("Folder does not exist. Please select another folder.");

// Builds the expected success text around the absolute output path; the line breaks before the
// path differ from those after it, so the text is compared whole rather than by substring.
QString done(const QString& outputPath) {
    return QStringLiteral("Done.\r\r") + outputPath + QStringLiteral("\r\n\r\nwas created.");
}

// Builds the expected error-report text: the description, then the fixed location text carrying
// the given line number, then the closing request. mergeByTimeOption calls it with an empty
// description and drops the first two characters to match only the tail.
QString report(const QString& description, int line) {
    return description +
           QStringLiteral("\r\nin Quillet2021/08/31.Form1.PushButton2_Click at line ") +
           QString::number(line) +
           QStringLiteral("\r\rPlease email screenshot of this message to support@example.com");
}

// A window with a temporary output folder and input files a.log, b.log, ...
struct JoinFixture {
    // env is declared first because form is made from it; folder is also constructed before the
    // constructor body puts its path into Text2.
    TestPlatform env;
    QTemporaryDir folder;
    std::unique_ptr<Form1> form = env.makeForm();

    // Text2 gets the temporary folder with a trailing slash, so every run writes joined.log into a
    // folder that is deleted when the fixture goes away.
    JoinFixture() { form->Text2->setText(folder.path() + QLatin1Char('/')); }
    QString output() const { return folder.filePath(QStringLiteral("joined.log")); }
    // Writes the file and lists it, returning its path; addListed lists a path without writing
    // anything, for entries that are missing, folders, or listed twice.
    QString add(const QString& name, const QByteArray& bytes) {
        const QString path = writeFile(folder.filePath(name), bytes);
        FileList(*form->ListView1).AddFileToList(path);
        return path;
    }
    void addListed(const QString& path) { FileList(*form->ListView1).AddFileToList(path); }
    // Option2 picks the horizontal direction, which enables the separator options; Option5 can
    // only be clicked after that.
    void horizontal() {
        form->Option2->click();
        form->Option5->click();  // comma
    }
    void start() { form->PushButton2->click(); }
    // Nothing runs; the progress area shows `progressText`.
    bool idle(const QString& progressText = QStringLiteral("Progress Bar")) const {
        // Idle means the busy flag is off, the pointer is back to 0, the bar is back to 0 with the
        // given text, and the button caption has returned from "Stop"; tests that stopped a run
        // pass the stopped text instead of the default.
        return !form->JoinBusy && form->pointer().value() == 0 &&
               form->ProgressBar1->value() == 0 && form->ProgressBar1->format() == progressText &&
               form->PushButton2->text() == QStringLiteral("Start Joining");
    }
};

}  // namespace

// Each private slot is a QTest test function; a slot ending in _data supplies the rows its
// namesake is run with.
class TestJoinRun : public QObject {
    Q_OBJECT
  private slots:
    // Each row is a reason the run must refuse before touching anything: no listed files, or an
    // output folder that is empty, missing, names a file, or ends in a space. "<empty>" and
    // "<blank>" are markers the test turns into those texts, not paths.
    void refusedRunsTouchNothing_data() {
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<QString>("folder");  // relative to the fixture's folder, or absolute
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << false << "" << kNoFiles;
        QTest::newRow("empty folder box") << true << "<empty>" << kNoFolder;
        QTest::newRow("folder missing") << true << "missing/" << kNoFolder;
        QTest::newRow("names a file") << true << "a.log" << kNoFolder;
        QTest::newRow("blank after folder") << true << "<blank>" << kNoFolder;
    }
    void refusedRunsTouchNothing() {
        QFETCH(bool, withFiles);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        JoinFixture f;
        // An existing output lets the test prove that a refused run neither truncates nor replaces
        // it.
        writeFile(f.output(), "earlier");
        if (withFiles) f.add(QStringLiteral("a.log"), "a");
        if (folder == QStringLiteral("<empty>"))
            f.form->Text2->clear();
        else if (folder == QStringLiteral("<blank>"))
            f.form->Text2->setText(f.folder.path() + QLatin1Char(' '));
        else if (!folder.isEmpty())
            f.form->Text2->setText(f.folder.filePath(folder));
        // The pointer is set to 99 beforehand, so finding 99 afterwards shows the refusal came
        // before the run claimed the pointer.
        f.form->pointer().set(99);
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{message});
        QCOMPARE(f.env.dialogs.shown.front().title, QStringLiteral("Varrowby"));
        QCOMPARE(f.form->pointer().value(), 99);  // left alone
        QVERIFY(!f.form->JoinBusy);
        QCOMPARE(readFile(f.output()), QByteArray("earlier"));
        // Zero yields confirms that no file was ever started.
        QCOMPARE(f.env.events.count, 0);
    }

    void doneNamesTheCollapsedPath_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("final slash") << "/";
        QTest::newRow("no final slash") << "";
    }
    // With and without a final slash in Text2, the Done box must name the same single-slash path,
    // and the one-byte input must come out followed by CRLF.
    void doneNamesTheCollapsedPath() {
        QFETCH(QString, suffix);
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        f.form->Text2->setText(f.folder.path() + suffix);
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        QCOMPARE(readFile(f.output()), QByteArray("a\r\n"));
        QVERIFY(f.idle());
    }

    void progressPerFile_data() {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    void progressPerFile() {
        QFETCH(bool, vertical);
        JoinFixture f;
        if (!vertical) f.horizontal();
        // Each file holds its own name, 5 bytes, so 20 bytes in all: before a.log 0 of 20 has been
        // read (0%), before b.log 5 of 20 (25%), then 50% and 75%.
        for (const char* name : {"a.log", "b.log", "c.log", "d.log"})
            f.add(QString::fromLatin1(name), name);
        QStringList seen;
        // Records value, format text and pointer at each yield, that is, as each file begins.
        f.env.events.onYield = [&] {
            seen << QStringLiteral("%1 %2 %3")
                        .arg(f.form->ProgressBar1->value())
                        .arg(f.form->ProgressBar1->format())
                        .arg(f.form->pointer().value());
        };
        QList<int> values;
        QObject::connect(f.form->ProgressBar1, &QProgressBar::valueChanged,
                         [&](int value) { values << value; });
        f.start();
        // The share of the bytes read before each file, all read at the end.
        QCOMPARE(seen, (QStringList{"0 Processing: a.log 11", "25 Processing: b.log 11",
                                    "50 Processing: c.log 11", "75 Processing: d.log 11"}));
        // valueChanged reports 25, 50, 75 and 100 as each file finishes, then 0 when the bar
        // resets; there is no 0 at the start because the bar already holds 0.
        QCOMPARE(values, (QList<int>{25, 50, 75, 100, 0}));
        QVERIFY(f.idle());
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        // Vertical puts each file's bytes on its own CRLF-terminated line; horizontal puts them
        // side by side, joined by the comma.
        QCOMPARE(readFile(f.output()), vertical ? QByteArray("a.log\r\nb.log\r\nc.log\r\nd.log\r\n")
                                                : QByteArray("a.log,b.log,c.log,d.log\r\n"));
    }

    // Backslashes and "%" are ordinary characters of a name: joined and shown as they are.
    void namesJoinedAndShownAsTheyAre() {
        JoinFixture f;
        // This name holds two literal backslashes; the next holds %p, %v and %m, which
        // QProgressBar treats as format placeholders, so the name must still appear unchanged in
        // the bar's text.
        f.add(QStringLiteral("a\\\\b.log"), "backslashes");
        f.add(QStringLiteral("100%p %v %m.log"), "percent");
        QStringList texts;
        f.env.events.onYield = [&] { texts << f.form->ProgressBar1->text(); };
        f.start();
        QCOMPARE(texts, (QStringList{"Processing: a\\\\b.log", "Processing: 100%p %v %m.log"}));
        QCOMPARE(f.env.dialogs.errorReports(), QStringList());
        QCOMPARE(readFile(f.output()), QByteArray("backslashes\r\npercent\r\n"));
    }

    // Thousands of small files: begun several at a time, each still yields
    // once and is shown with its own progress, and all are joined in order.
    void thousandsOfSmallFiles() {
        JoinFixture f;
        QStringList paths;
        // Names are zero-padded to five digits so the listed order follows k; each file's content
        // is its own number.
        for (int k = 0; k < 10000; ++k)
            paths << writeFile(
                f.folder.filePath(QStringLiteral("f%1.log").arg(k, 5, 10, QLatin1Char('0'))),
                QByteArray::number(k));
        FileList(*f.form->ListView1).AddFilesToList(paths);
        QStringList shown;
        f.env.events.onYield = [&] {
            // Samples every 2500th yield starting with the first (counts 1, 2501, 5001, 7501),
            // which must show f00000, f02500, f05000 and f07500, so each file still gets its own
            // yield and label.
            if (f.env.events.count % 2500 == 1) shown << f.form->ProgressBar1->format();
        };
        f.start();
        QCOMPARE(f.env.events.count, 10000);
        QCOMPARE(shown, (QStringList{"Processing: f00000.log", "Processing: f02500.log",
                                     "Processing: f05000.log", "Processing: f07500.log"}));
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        QByteArray expected;
        // Every number must appear in order, each followed by CRLF.
        for (int k = 0; k < 10000; ++k) expected += QByteArray::number(k) + "\r\n";
        QVERIFY(readFile(f.output()) == expected);
    }

    // While a join runs, "Start Joining" reads "Stop", and a click on it stops
    // the join as Escape does; the progress area then says so until the next
    // command, and the next run works normally.
    void stopButtonDuringRun() {
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        f.add(QStringLiteral("b.log"), "b");
        writeFile(f.output(), "earlier\r\n");
        QString caption;
        // Acts only at the first yield: it records the caption while the run is busy, then clicks
        // the same button, which must stop the run; any later yield returns at once.
        f.env.events.onYield = [&] {
            if (!caption.isEmpty()) return;
            caption = f.form->PushButton2->text();
            f.start();
        };
        f.start();
        QCOMPARE(caption, QStringLiteral("Stop"));
        QCOMPARE(f.env.dialogs.messages(), QStringList());
        // The stopped run keeps the earlier output byte for byte and shows no dialog.
        QCOMPARE(readFile(f.output()), QByteArray("earlier\r\n"));
        QVERIFY(f.idle(QStringLiteral("Stopped; nothing was written.")));
        // With the hook cleared the second run goes through, showing the stop did not leave the
        // window busy.
        f.env.events.onYield = nullptr;
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        QCOMPARE(readFile(f.output()), QByteArray("a\r\nb\r\n"));
        QVERIFY(f.idle());
    }

    // The separator cannot be changed while the run has yielded (its options are
    // greyed), so every file is joined with the choice made at the click; files
    // added meanwhile are not joined.
    void optionsHoldWhileYielded() {
        JoinFixture f;
        f.horizontal();
        // Text1 is set to " | ", yet the joined lines use the comma chosen through Option5.
        f.form->Text1->setText(QStringLiteral(" | "));
        f.add(QStringLiteral("a.log"), "a1\na2");
        f.add(QStringLiteral("b.log"), "b1\nb2");
        f.add(QStringLiteral("c.log"), "c1");
        QList<int> values;
        // Yield 2 (before b.log) lists another file and yield 3 (before c.log) clicks Option6;
        // neither may change this run.
        f.env.events.onYield = [&] {
            values << f.form->ProgressBar1->value();
            if (values.size() == 2) f.addListed(f.folder.filePath(QStringLiteral("a.log")));
            if (values.size() == 3) f.form->Option6->click();
        };
        f.start();
        // Percentages are of the 5 + 5 + 2 = 12 bytes listed at the start: before b.log 5/12 is
        // 41.7, shown as 41; before c.log 10/12 is 83.3, shown as 83, so the added a.log did not
        // enlarge the total.
        QCOMPARE(values, (QList<int>{0, 41, 83}));  // of 12 bytes listed at the start
        // Horizontal joining puts line k of every file on output line k: a1,b1,c1 then a2,b2,
        // since c.log has one line.
        QCOMPARE(readFile(f.output()), QByteArray("a1,b1,c1\r\na2,b2\r\n"));
        // The click on Option6 during the run had no effect, so Option5 is still the choice.
        QVERIFY(f.form->Option5->isChecked());
    }

    void readOnlyEarlierOutputIsReplaced() {
        JoinFixture f;
        writeFile(f.output(), "earlier");
        // Even with the earlier output made owner-read-only, the run must still leave a new output
        // holding only the joined bytes.
        QVERIFY(QFile::setPermissions(f.output(), QFileDevice::ReadOwner));
        f.add(QStringLiteral("a.log"), "new");
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        QCOMPARE(readFile(f.output()), QByteArray("new\r\n"));
    }

    void outputFileListedAsInput() {
        JoinFixture f;
        // The output path itself is the first input: its earlier bytes "earlier\n" are read before
        // being replaced, and vertical joining appends CRLF after them unchanged, giving
        // "earlier\n\r\n".
        f.addListed(writeFile(f.output(), "earlier\n"));
        f.add(QStringLiteral("a.log"), "a");
        f.start();
        QCOMPARE(f.env.dialogs.errorReports(), QStringList());
        QCOMPARE(readFile(f.output()), QByteArray("earlier\n\r\na\r\n"));
    }

    void unreadableEntryReportedOnce_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("line");
        // Each direction expects its own line number in the report; the missing middle entry must
        // be reported once, and the count uses the singular "was".
        QTest::newRow("vertical") << true << 134;
        QTest::newRow("horizontal") << false << 160;
    }
    void unreadableEntryReportedOnce() {
        QFETCH(bool, vertical);
        QFETCH(int, line);
        JoinFixture f;
        if (!vertical) f.horizontal();
        f.add(QStringLiteral("a.log"), "a");
        const QString missing = f.folder.filePath(QStringLiteral("missing.log"));
        f.addListed(missing);
        f.add(QStringLiteral("b.log"), "b");
        f.start();
        QCOMPARE(f.env.dialogs.errorReports(),
                 QStringList{report("No such file or directory: " + missing, line)});
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{done(f.output()) +
                             "\r\n\r\n1 of 3 files could not be read and was left out."});
        QCOMPARE(readFile(f.output()), vertical ? QByteArray("a\r\nb\r\n") : QByteArray("a,b\r\n"));
    }

    // Entries that cannot be read are counted in the "Done." box, whatever the reason.
    void leftOutEntriesCounted() {
        JoinFixture f;
        f.horizontal();
        f.add(QStringLiteral("a.log"), "a");
        // Both the folder itself and a missing path are listed; both are left out and counted, and
        // the plural "were" is used for 2 of 4.
        f.addListed(f.folder.path());  // a folder
        f.addListed(f.folder.filePath(QStringLiteral("gone.log")));
        f.add(QStringLiteral("b.log"), "b");
        f.start();
        QCOMPARE(f.env.dialogs.errorReports().size(), 2);
        QVERIFY(f.env.dialogs.errorReports().front().contains(": " + f.folder.path() + "\r\n"));
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{done(f.output()) +
                             "\r\n\r\n2 of 4 files could not be read and were left out."});
        QCOMPARE(readFile(f.output()), QByteArray("a,b\r\n"));
    }

    void failingWriteReportedOnceWithoutDone_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("line");
        // As for unreadable entries, each direction expects its own line number in the single
        // write report.
        QTest::newRow("vertical") << true << 140;
        QTest::newRow("horizontal") << false << 206;
    }
    void failingWriteReportedOnceWithoutDone() {
        QFETCH(bool, vertical);
        QFETCH(int, line);
        JoinFixture f;
        if (!vertical) f.horizontal();
        QByteArray big;
        while (big.size() < (3 << 20)) big += "a line of a file too big for the limit\n";
        f.add(QStringLiteral("a.log"), big);
        f.add(QStringLiteral("b.log"), big);
        writeFile(f.output(), "earlier");
        {
            // The limit is scoped to the start call; the write must fail with exactly one report
            // ending in the output path, no Done box, and the earlier output kept.
            FileSizeLimit limit(1 << 20);
            f.start();
        }
        const QStringList reports = f.env.dialogs.errorReports();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.front().endsWith(report(": " + f.output(), line)),
                 qPrintable(reports.front()));
        // The report must carry the system's reason rather than a generic unknown-error text.
        QVERIFY(!reports.front().contains(QStringLiteral("Unknown error")));
        QCOMPARE(f.env.dialogs.messages(), QStringList());
        QVERIFY(f.idle());
        QCOMPARE(readFile(f.output()), QByteArray("earlier"));
    }

    void unwritableFolderReportedOnce() {
        // Permission bits do not stop root, so the write would succeed and the test would prove
        // nothing.
        if (runningAsRoot())
            QSKIP("permission bits deny root nothing; the unprivileged run covers this");
        JoinFixture f;
        // The input lives in the system temp folder under a unique name, outside the output folder
        // that is about to lose write permission; it is listed twice, yet the failure must be
        // reported once.
        const QString input = writeFile(
            QDir::tempPath() + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::Id128),
            "a");
        f.addListed(input);
        f.addListed(input);
        QVERIFY(
            QFile::setPermissions(f.folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        f.start();
        // Write permission is restored and the input removed so the temporary folders can be
        // deleted afterwards.
        QFile::setPermissions(f.folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QFile::remove(input);
        QCOMPARE(f.env.dialogs.errorReports(),
                 QStringList{report("Permission denied: " + f.output(), 140)});
        QCOMPARE(f.env.dialogs.messages(), QStringList());
        QVERIFY(f.idle());
    }

    // The window's event loop runs while the engine works: timers fire and the
    // window repaints between the file steps, not only at them.
    void eventLoopRunsDuringJoin() {
        JoinFixture f;
        for (const char* name : {"a.log", "b.log", "c.log"})
            f.add(QString::fromLatin1(name), QByteArray(1 << 20, 'x'));
        // The window must be shown and exposed for paint events to occur at all.
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        int firedDuringJoin = 0;
        int paintedDuringJoin = 0;
        QTimer timer;
        // A zero-interval timer fires whenever the event loop runs; it counts firings only while
        // JoinBusy and forces a repaint of the bar.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!f.form->JoinBusy) return;
            ++firedDuringJoin;
            f.form->ProgressBar1->repaint();
        });
        // The filter counts paint events on the bar while JoinBusy and returns false so painting
        // still happens.
        struct PaintCounter : QObject {
            std::function<void()> painted;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) painted();
                return false;
            }
        } counter;
        counter.painted = [&] { paintedDuringJoin += f.form->JoinBusy; };
        f.form->ProgressBar1->installEventFilter(&counter);
        timer.start(0);
        f.start();
        QVERIFY(firedDuringJoin > 0);
        QVERIFY(paintedDuringJoin > 0);
        QCOMPARE(f.env.events.count, 3);  // the fake yield itself lets nothing run
        // Three 1 MiB files, each followed by CRLF: 3 × (1048576 + 2) = 3145734 bytes.
        QCOMPARE(readFile(f.output()).size(), 3 * ((1 << 20) + 2));
    }

    // Escape during a join, or closing the window, stops it: the earlier output
    // stays byte for byte, nothing else is left in the folder, no "Done." box.
    void stoppedJoinWritesNothing_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("how");
        // Five ways of stopping in each of two directions give ten rows.
        for (const bool vertical : {true, false})
            for (const char* how : {"Escape", "close", "SIGTERM", "SIGINT", "SIGHUP"})
                QTest::addRow("%s, %s", vertical ? "vertical" : "horizontal", how)
                    << vertical << QString::fromLatin1(how);
    }
    void stoppedJoinWritesNothing() {
        QFETCH(bool, vertical);
        QFETCH(QString, how);
        JoinFixture f;
        if (!vertical) f.horizontal();
        // Three 3 MiB inputs keep the run going long enough to be stopped partway.
        const QByteArray big(3 << 20, 'x');
        f.add(QStringLiteral("a.log"), big);
        f.add(QStringLiteral("b.log"), big);
        f.add(QStringLiteral("c.log"), big);
        writeFile(f.output(), "earlier\r\n");
        f.form->show();
        // As the program does: these signals close the window.
        const QuitSignals quitSignals([&] { f.form->close(); });
        const std::map<QString, int> signalNumbers = {{QStringLiteral("SIGTERM"), SIGTERM},
                                                      {QStringLiteral("SIGINT"), SIGINT},
                                                      {QStringLiteral("SIGHUP"), SIGHUP}};
        f.env.events.onYield = [&] {
            if (f.env.events.count != 2) return;  // once the first file is under way
            if (how == QStringLiteral("close"))
                f.form->close();
            else if (how == QStringLiteral("Escape"))
                QTest::keyClick(f.form->PushButton2, Qt::Key_Escape);
            else
                ::raise(signalNumbers.at(how));
        };
        f.start();
        QCOMPARE(f.env.dialogs.shown.size(), 0);
        QCOMPARE(readFile(f.output()), QByteArray("earlier\r\n"));
        // Only the inputs and the earlier joined.log may remain, so no partial or extra output
        // file is left in the folder.
        QCOMPARE(folderEntries(f.folder.path()),
                 (QStringList{"a.log", "b.log", "c.log", "joined.log"}));
        // Closing or a signal ends the program, so the bar returns to its default text and the
        // window is hidden; only Escape shows the stopped text and is followed by a second run.
        if (how != QStringLiteral("Escape")) {
            QVERIFY(f.idle());  // closing: the program ends, no stop to show
            QVERIFY(f.form->isHidden());
            return;
        }
        QVERIFY(f.idle(QStringLiteral("Stopped; nothing was written.")));
        // Escape belonged to that run: the next one joins everything.
        f.env.events.onYield = nullptr;
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
    }

    // Escape while the merge by time copies entries of a file that stays the
    // earliest (a rotated set) stops it there: no "Done.", the earlier file kept.
    void escapeDuringAMergeWhoseFirstFileStaysEarliest() {
        JoinFixture f;
        // Option8 selects merging by time.
        f.form->Option8->click();
        // a.log repeats one early-stamped line about three million times, all earlier than b.log's
        // single entry, so the merge copies from a.log for a long stretch without switching files.
        f.add(QStringLiteral("a.log"),
              QByteArray("2026-12-13T09:00:00Z an early entry of the older file\n")
                  .repeated(3 << 20));
        f.add(QStringLiteral("b.log"), "2026-12-13T10:00:00Z the newer file\n");
        writeFile(f.output(), "earlier\r\n");
        f.form->show();
        // Escape once the progress shows the merge under way, past opening the files.
        QTimer watch;
        // Polls every 2 ms; once the bar reaches 5 while busy it presses Escape and stops itself,
        // so a still-active timer afterwards means the run ended first.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (f.form->ProgressBar1->value() >= 5 && f.form->JoinBusy) {
                QTest::keyClick(f.form->PushButton2, Qt::Key_Escape);
                watch.stop();
            }
        });
        watch.start(2);
        f.start();
        QVERIFY2(!watch.isActive(), "the run ended before Escape could be pressed");
        QCOMPARE(f.env.dialogs.shown.size(), 0);
        QCOMPARE(readFile(f.output()), QByteArray("earlier\r\n"));
        QCOMPARE(folderEntries(f.folder.path()), (QStringList{"a.log", "b.log", "joined.log"}));
        QVERIFY(f.idle(QStringLiteral("Stopped; nothing was written.")));
    }

    // From the click until the run ends, what cannot change the join is greyed;
    // afterwards each control is as it was (the separators follow the direction).
    void controlsFrozenDuringJoin_data() {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("vertical") << false;
        QTest::newRow("horizontal") << true;
    }
    void controlsFrozenDuringJoin() {
        QFETCH(bool, horizontal);
        JoinFixture f;
        if (horizontal) f.horizontal();
        f.add(QStringLiteral("a.log"), "a");
        f.add(QStringLiteral("b.log"), "b");
        // Every option, both text boxes and these buttons must be greyed at each yield, while the
        // file list stays enabled.
        const QList<QWidget*> frozen = {
            f.form->Option1,     f.form->Option2,     f.form->Option8,     f.form->Option3,
            f.form->Option4,     f.form->Option5,     f.form->Option6,     f.form->Option7,
            f.form->Text1,       f.form->Text2,       f.form->PushButton8, f.form->PushButton1,
            f.form->PushButton3, f.form->PushButton4, f.form->PushButton5, f.form->PushButton6,
            f.form->PushButton7};
        QList<bool> before;
        // Enabled states are recorded beforehand because some depend on the direction; afterwards
        // each must match its record.
        for (QWidget* control : frozen) before << control->isEnabled();
        bool checked = false;
        f.env.events.onYield = [&] {
            for (QWidget* control : frozen)
                QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
            QVERIFY(f.form->ListView1->isEnabled());
            checked = true;
        };
        f.start();
        QVERIFY(checked);
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output())});
        for (qsizetype k = 0; k < frozen.size(); ++k) QCOMPARE(frozen[k]->isEnabled(), before[k]);
        // Option3, a separator option, is enabled after the run only in the horizontal direction.
        QCOMPARE(f.form->Option3->isEnabled(), horizontal);
    }

    // An output folder typed with a leading "~" is in the home folder.
    void outputFolderUnderHome() {
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        // Uses the real home folder's logs directory, creating it when absent.
        QDir(QDir::homePath()).mkpath(QStringLiteral("logs"));
        f.form->Text2->setText(QStringLiteral("~/logs/"));
        f.start();
        const QString output = QDir::homePath() + QStringLiteral("/logs/joined.log");
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(output)});
        QCOMPARE(readFile(output), QByteArray("a\r\n"));
    }

    // No entry could be read: the earlier output stays and the box says so.
    void nothingReadableKeepsTheEarlierOutput() {
        JoinFixture f;
        writeFile(f.output(), "earlier");
        f.addListed(f.folder.filePath(QStringLiteral("gone.log")));
        f.addListed(f.folder.path());
        f.start();
        QCOMPARE(f.env.dialogs.errorReports().size(), 2);
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{"Nothing was joined: none of the 2 files could be read."});
        QCOMPARE(readFile(f.output()), QByteArray("earlier"));
        // A second fixture with a single unreadable entry checks the singular wording.
        JoinFixture one;
        one.addListed(one.folder.filePath(QStringLiteral("gone.log")));
        one.start();
        QCOMPARE(one.env.dialogs.messages(),
                 QStringList{"Nothing was joined: the file could not be read."});
    }

    // A new output takes the earlier one's permission bits, but never setuid,
    // setgid or sticky.
    void modeBitsWithoutSetuid() {
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        writeFile(f.output(), "earlier");
        // 07764 adds setuid, setgid and sticky to rwxrw-r--; masked with 07777 the new output must
        // read 0764, keeping the permission bits and dropping the three special bits.
        QVERIFY(::chmod(QFile::encodeName(f.output()).constData(), 07764) == 0);
        f.start();
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(f.output()).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), 0764);
        QCOMPARE(readFile(f.output()), QByteArray("a\r\n"));
    }

    // The list is read entry by entry as the run reaches it.
    void entryMovedDuringRunIsReadWhereItStands() {
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        f.add(QStringLiteral("b.log"), "b");
        f.add(QStringLiteral("c.log"), "c");
        f.env.events.onYield = [&] {
            // Acts at the first yield only, while a.log is being joined.
            if (f.env.events.count != 1) return;
            f.form->ListView1->setCurrentItem(f.form->ListView1->topLevelItem(1));
            f.form->PushButton5->click();  // refused: the pointer is busy
            FileList list(*f.form->ListView1);
            // Writes paths straight into the entries numbered 2 and 3, swapping c.log and b.log;
            // the output a, c, b shows each entry is read only when the run reaches it.
            list.setText(2, f.folder.filePath(QStringLiteral("c.log")));  // dragged by hand
            list.setText(3, f.folder.filePath(QStringLiteral("b.log")));
        };
        f.start();
        QCOMPARE(readFile(f.output()), QByteArray("a\r\nc\r\nb\r\n"));
    }

    void closingDuringRunLeavesNoOutput() {
        JoinFixture f;
        f.add(QStringLiteral("a.log"), "a");
        f.add(QStringLiteral("b.log"), "b");
        f.form->show();
        // Closing at the first yield must end the run before any output exists, so the folder
        // holds only the two inputs.
        f.env.events.onYield = [&] { f.form->close(); };
        f.start();
        QCOMPARE(f.env.dialogs.shown.size(), 0);
        QCOMPARE(folderEntries(f.folder.path()), (QStringList{"a.log", "b.log"}));
    }

    void directionEnablesSeparators() {
        JoinFixture f;
        f.form->Option2->click();
        // After Option2 every child of Frame2 must be enabled.
        for (QWidget* control :
             f.form->findChild<QWidget*>(QStringLiteral("Frame2"))->findChildren<QWidget*>())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        // Option7 is chosen while enabled; going back to Option1 greys all of Frame2 but leaves
        // Option7 checked.
        f.form->Option7->click();
        f.form->Option1->click();
        for (QWidget* control :
             f.form->findChild<QWidget*>(QStringLiteral("Frame2"))->findChildren<QWidget*>())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(f.form->Option7->isChecked());
    }

    // The third direction sits to the right of the second, in the same frame and
    // group, greys out the separators, and merges the entries by time.
    void mergeByTimeOption() {
        JoinFixture f;
        QRadioButton* option = f.form->findChild<QRadioButton*>(QStringLiteral("Option8"));
        QVERIFY(option);
        QCOMPARE(option->text(), QStringLiteral(" Merge log entries by time"));
        QCOMPARE(option->parentWidget(), f.form->Frame1);
        QCOMPARE(option->height(), f.form->Option2->height());
        QCOMPARE(option->font(), f.form->Option2->font());
        // The new option must lie right of Option2 on the same row, inside Frame1, overlap no
        // other direct child, and follow Option2 in focus order.
        QVERIFY(option->x() >= f.form->Option2->geometry().right());
        QCOMPARE(option->y(), f.form->Option2->y());
        QVERIFY(f.form->Frame1->contentsRect().contains(option->geometry()));
        for (QWidget* other : f.form->Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(other == option || !other->geometry().intersects(option->geometry()),
                     qPrintable(other->objectName()));
        QCOMPARE(f.form->Option2->nextInFocusChain(), option);
        f.form->Option2->click();
        option->click();
        QVERIFY(option->isChecked() && !f.form->Option2->isChecked());
        for (QWidget* control : f.form->Frame2->findChildren<QWidget*>())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));

        // Entries merge by stamp: b.log's 10:00:01 entry with its indented continuation line
        // precedes a.log's 10:00:03 entry; gone.log is left out with one report.
        f.add(QStringLiteral("a.log"), "2026-12-13T10:00:03Z a1\n");
        f.addListed(f.folder.filePath(QStringLiteral("gone.log")));
        f.add(QStringLiteral("b.log"), "2026-12-13T10:00:01Z b1\n  more\n");
        f.start();
        QCOMPARE(readFile(f.output()),
                 QByteArray("2026-12-13T10:00:01Z b1\r\n  more\r\n2026-12-13T10:00:03Z a1\r\n"));
        QCOMPARE(f.env.dialogs.errorReports().size(), 1);
        // report(QString(), 160) begins with the CRLF that follows the description; dropping those
        // two characters checks only the location and closing text.
        QVERIFY(f.env.dialogs.errorReports().front().endsWith(report(QString(), 160).mid(2)));
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{done(f.output()) +
                             "\r\n\r\n1 of 3 files could not be read and was left out."});
    }

    // Files without a readable stamp are named after what the box says today,
    // five at most.
    void doneNamesFilesWithoutStamps_data() {
        QTest::addColumn<int>("stampless");
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("one") << 1
                             << "No timestamps were recognised in 1 file, so its lines come first: "
                                "p1.log.";
        QTest::newRow("two") << 2
                             << "No timestamps were recognised in 2 files, so their lines come "
                                "first: p1.log, p2.log.";
        QTest::newRow("seven") << 7
                               << "No timestamps were recognised in 7 files, so their lines come "
                                  "first: p1.log, p2.log, p3.log, p4.log, p5.log and 2 more.";
    }
    void doneNamesFilesWithoutStamps() {
        QFETCH(int, stampless);
        QFETCH(QString, paragraph);
        JoinFixture f;
        f.form->findChild<QRadioButton*>(QStringLiteral("Option8"))->click();
        f.add(QStringLiteral("a.log"), "2026-12-13T10:00:03Z a1\n");
        // Files p1.log onward hold plain lines with no stamp; the box names at most five and
        // counts the rest, so the seven row ends "and 2 more".
        for (int k = 1; k <= stampless; ++k)
            f.add(QStringLiteral("p%1.log").arg(k), "plain " + QByteArray::number(k) + "\n");
        f.start();
        QCOMPARE(f.env.dialogs.messages(), QStringList{done(f.output()) + "\r\n\r\n" + paragraph});
    }

    // What had to be assumed to read a file's stamps is said in the box too.
    void doneSaysWhatWasAssumed() {
        JoinFixture f;
        f.form->findChild<QRadioButton*>(QStringLiteral("Option8"))->click();
        // a.log uses a zone the box calls unknown and b.log a date whose first two fields are both
        // 12 or less; both assumptions are reported, b.log's first.
        f.add(QStringLiteral("a.log"), "2026-12-13 10:00:03 IST a1\n");
        f.add(QStringLiteral("b.log"), "05.11.2026 10:00:01 b1\n");
        f.start();
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{done(f.output()) +
                             "\r\n\r\nStamps read with an assumption:\r\n"
                             "b.log: day and month could not be told apart; read as day/month\r\n"
                             "a.log: zone IST not known; read as local time"});
    }

    // Each frame's options are one choice of their own: a selected option stays
    // selected when clicked or pressed again, and the arrow keys move the
    // selection within its frame, leaving the other frame's choice alone.
    void optionGroups_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("otherGroupChoice");
        QTest::newRow("direction") << "Option1"
                                   << "Option2"
                                   << "Option3";
        QTest::newRow("separator") << "Option3"
                                   << "Option4"
                                   << "Option2";
    }
    void optionGroups() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, otherGroupChoice);
        JoinFixture f;
        auto option = [&](const QString& name) { return f.form->findChild<QRadioButton*>(name); };
        f.form->show();
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // Separator options are enabled only in the horizontal direction, so the separator row
        // first picks Option2.
        if (first == QStringLiteral("Option3")) f.form->Option2->click();  // separators usable
        QRadioButton* a = option(first);
        QRadioButton* b = option(second);
        a->click();
        a->click();
        QVERIFY(a->isChecked());
        a->setFocus();
        // Space on the checked option must keep it checked; Down then moves both the choice and
        // focus to the next option of the same frame, and Up moves back.
        QTest::keyClick(a, Qt::Key_Space);
        QVERIFY(a->isChecked());
        QTest::keyClick(a, Qt::Key_Down);
        QVERIFY(b->isChecked());
        QVERIFY(!a->isChecked());
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Up);
        QVERIFY(a->isChecked());
        // The other frame's choice must survive all of this unchanged.
        QVERIFY(option(otherGroupChoice)->isChecked());
    }

    void pickingTheOutputFolder_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("text2");
        // A picked folder gains a trailing slash, "/" stays as it is, and an empty answer stands
        // for a cancelled picker.
        QTest::newRow("folder") << "/srv/logs"
                                << "/srv/logs/";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("cancel") << ""
                                << "<unchanged>";
    }
    void pickingTheOutputFolder() {
        QFETCH(QString, picked);
        QFETCH(QString, text2);
        JoinFixture f;
        const QString before = f.form->Text2->text();
        // Queues the reply the folder dialog will give when PushButton8 opens it.
        f.env.dialogs.folderAnswers << picked;
        f.form->PushButton8->click();
        QCOMPARE(f.env.dialogs.shown.size(), 1);
        QCOMPARE(f.env.dialogs.shown.front().title, QStringLiteral("Save To This Folder"));
        QCOMPARE(f.env.dialogs.shown.front().text, QString());
        // On cancel, Text2 and its stored setting stay as before and no last-folder setting is
        // written; otherwise the shown and stored Text2 and the picked folder are all updated.
        if (picked.isEmpty()) {
            QCOMPARE(f.form->Text2->text(), before);
            QVERIFY(!f.env.isStored(settings::kLastFolderDot));
            QCOMPARE(f.env.stored(settings::kText2), before);
        } else {
            QCOMPARE(f.form->Text2->text(), text2);
            QCOMPARE(f.env.stored(settings::kText2), text2);
            QCOMPARE(f.env.stored(settings::kLastFolderDot), picked);
        }
    }
};

VARROWBY_GUI_TEST_MAIN(TestJoinRun)
#include "tst_join_run.moc"
