/*
 * End-to-end tests of reading log files named as HOST:PATH over ssh, checked against reading the
 * same files locally. RemoteTest starts its ssh servers once in initTestCase and writes three
 * time-stamped logs into a temporary folder. Most tests run the program twice, on local paths and
 * on the same paths behind host names, and compare the output byte for byte. Some tests swap the
 * remote zstd for a shell script that delays or stalls a read, then delete it so later tests get
 * the real one. Process-level tests start the executable themselves so they can find its ssh
 * children with pgrep and kill them, and the last test drives the window in-process.
 */
#include "platform/file_list.h"
#include "platform/remote/remote_name.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/program_run.h"
#include "support/ssh_servers.h"
#include "support/window_test_main.h"

#include "filelist/file_list_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include <QDirIterator>
#include <QProcess>
#include <csignal>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Lines stamped `first`, `first + step`, … seconds after 10:00:00, each naming its file.
QByteArray stamped(const char* name, int first, int step, int count) {
    QByteArray lines;
    for (int k = 0; k < count; ++k) {
        const int s = first + k * step;
        lines += QStringLiteral("2026-12-12 10:%1:%2.000 %3 line %4\n")
                     .arg(s / 60, 2, 10, QLatin1Char('0'))
                     .arg(s % 60, 2, 10, QLatin1Char('0'))
                     .arg(QLatin1String(name))
                     .arg(k)
                     .toUtf8();
    }
    return lines;
}

// What the process wrote until `needle` came (or 20 s passed).
QByteArray readUntil(QProcess& process, QByteArray& seen, const QByteArray& needle) {
    // At most 200 waits of 100 ms each, so about 20 s. Because seen keeps what earlier calls read,
    // a needle that has already arrived returns at once without waiting.
    for (int tries = 0; tries < 200 && !seen.contains(needle); ++tries) {
        process.waitForReadyRead(100);
        seen += process.readAllStandardOutput();
    }
    return seen;
}

// The pids of the program's ssh children whose command holds `text`.
QList<int> sshChildren(qint64 program, const QString& text) {
    QProcess pgrep;
    // -P keeps only direct children of the program, and -f matches the whole command line against
    // "ssh .*" plus text, so only ssh commands naming that text are found.
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-P"), QString::number(program),
                                          QStringLiteral("-f"), QStringLiteral("ssh .*") + text});
    pgrep.waitForFinished();
    QList<int> pids;
    // pgrep prints one pid per line; the empty piece after the final newline is skipped.
    for (const QByteArray& pid : pgrep.readAllStandardOutput().split('\n'))
        if (!pid.trimmed().isEmpty()) pids << pid.trimmed().toInt();
    return pids;
}

}  // namespace

// The tests share servers_ and files_. Tests that replace a remote program remove it again before
// they end, so the tests that follow read through the real one.
class RemoteTest : public QObject {
    Q_OBJECT

  private:
    SshServers servers_;
    QTemporaryDir files_;

    // Absolute path of name inside the shared temporary folder.
    QString file(const QString& name) const { return files_.path() + QLatin1Char('/') + name; }
    // Runs the program with the servers' environment, so the ssh it starts reaches the test
    // servers.
    Run run(const QStringList& arguments) const {
        return runProgram(arguments, {}, {}, servers_.environment());
    }

  private slots:
    void initTestCase() {
        QString why;
        // Without servers, every test in this class is skipped, with the reason.
        if (!servers_.start(why)) QSKIP(qPrintable(why));
        // Start seconds and steps differ so that a time join interleaves the three files: a at 0,
        // 3, 6…, b at 1, 6, 11…, c at 2, 9, 16….
        writeFile(file(QStringLiteral("a.log")), stamped("a", 0, 3, 400));
        writeFile(file(QStringLiteral("b.log")), stamped("b", 1, 5, 240));
        writeFile(file(QStringLiteral("c.log")), stamped("c", 2, 7, 170));
    }

    // Names read as scp reads them.
    void remoteNames_data() {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("host") << QByteArray("web1:/var/log/syslog") << QByteArray("web1")
                              << QByteArray("/var/log/syslog");
        QTest::newRow("user") << QByteArray("deploy@db1:/var/log/pg.log")
                              << QByteArray("deploy@db1") << QByteArray("/var/log/pg.log");
        QTest::newRow("IPv6") << QByteArray("[fe80::1]:/var/log/syslog") << QByteArray("fe80::1")
                              << QByteArray("/var/log/syslog");
        QTest::newRow("user and IPv6")
            << QByteArray("me@[::1]:x.log") << QByteArray("me@::1") << QByteArray("x.log");
        QTest::newRow("home-relative")
            << QByteArray("web1:logs/app.log") << QByteArray("web1") << QByteArray("logs/app.log");
        // An empty expected host and path means remoteNameOf gives no name at all; remoteNames
        // maps that empty optional to empty arrays.
        QTest::newRow("slash first") << QByteArray("/srv/a:b.log") << QByteArray() << QByteArray();
        QTest::newRow("dot slash") << QByteArray("./a:b.log") << QByteArray() << QByteArray();
        QTest::newRow("colon first") << QByteArray(":a.log") << QByteArray() << QByteArray();
        QTest::newRow("no colon") << QByteArray("a.log") << QByteArray() << QByteArray();
        // A host that would start with '-' is not taken as a host.
        QTest::newRow("option-like host")
            << QByteArray("-oProxyCommand=x:y") << QByteArray() << QByteArray();
    }
    void remoteNames() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, path);
        const std::optional<RemoteName> name = remoteNameOf(given);
        QCOMPARE(name ? name->host : QByteArray(), host);
        QCOMPARE(name ? name->path : QByteArray(), path);
        // written() must give back exactly what was typed, including the brackets and user part
        // that host and path keep or drop.
        if (name) QCOMPARE(name->written(), given);
    }

    // A local file of a remote-looking name stays local.
    void existingLocalNameStaysLocal() {
        QTemporaryDir folder;
        writeFile(folder.path() + QStringLiteral("/web1:x.log"), "local\n");
        // The folder is the working directory, so the relative name "web1:x.log" exists here and
        // must be read as a local file.
        const Run r = runProgram({QStringLiteral("web1:x.log")}, {}, {}, servers_.environment(),
                                 folder.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QByteArray("local\n"));
    }

    // Three hosts joined as the same files joined here, byte for byte, in
    // every direction.
    void threeHostsAsLocal_data() {
        QTest::addColumn<QString>("direction");
        QTest::newRow("time") << QStringLiteral("time");
        QTest::newRow("vertical") << QStringLiteral("vertical");
        QTest::newRow("horizontal") << QStringLiteral("horizontal");
    }
    void threeHostsAsLocal() {
        QFETCH(QString, direction);
        const QStringList local{file(QStringLiteral("a.log")), file(QStringLiteral("b.log")),
                                file(QStringLiteral("c.log"))};
        // Each host is given the same absolute path, so the remote output can be compared with the
        // local one.
        const QStringList remote{QStringLiteral("web1:") + local[0],
                                 QStringLiteral("web2:") + local[1],
                                 QStringLiteral("db1:") + local[2]};
        const QString join = QStringLiteral("--join=") + direction;
        const Run here = run(QStringList{join} + local);
        const Run there = run(QStringList{join} + remote);
        QCOMPARE(there.err, QString());
        QCOMPARE(there.status, 0);
        // Guards against both runs printing nothing and still comparing equal.
        QVERIFY(!here.out.isEmpty());
        QCOMPARE(there.out, here.out);
    }

    // Labels name the host; a time window applies as it does here.
    void labelledIncident() {
        const Run r = run({QStringLiteral("--join=time"), QStringLiteral("--label"),
                           QStringLiteral("--since=2026-12-12 10:00:10"),
                           QStringLiteral("--until=2026-12-12 10:00:20"),
                           QStringLiteral("web1:") + file(QStringLiteral("a.log")),
                           QStringLiteral("db1:") + file(QStringLiteral("c.log"))});
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = r.out.split('\n');
        // Each line is prefixed by HOST:PATH and ": ".
        QCOMPARE(lines.first(), QByteArray("web1:") +
                                    QFile::encodeName(file(QStringLiteral("a.log"))) +
                                    ": 2026-12-12 10:00:12.000 a line 4");
        // In time order the lines are a 12, a 15, c 16, a 18, so the third line is c's.
        QCOMPARE(lines[2], QByteArray("db1:") + QFile::encodeName(file(QStringLiteral("c.log"))) +
                               ": 2026-12-12 10:00:16.000 c line 2");
        QCOMPARE(r.out.count('\n'), 4);  // a at 12, 15 and 18, c at 16
    }

    // A pattern is expanded on the host: the rotated set, compressed ones
    // read decompressed, in the same order as here.
    void rotatedSetExpandedThere() {
        const QString folder = file(QStringLiteral("rotated"));
        // The three files cover disjoint times: two 100–198, one 200–298, now 300–398, so a time
        // join puts syslog.2.gz first.
        writeFile(folder + QStringLiteral("/syslog"), stamped("now", 300, 2, 50));
        writeFile(folder + QStringLiteral("/syslog.1"), stamped("one", 200, 2, 50));
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
        // The oldest file is stored gzip-compressed; the remote run must read it decompressed, as
        // the local run does.
        gzip.write(stamped("two", 100, 2, 50));
        gzip.closeWriteChannel();
        gzip.waitForFinished();
        writeFile(folder + QStringLiteral("/syslog.2.gz"), gzip.readAllStandardOutput());
        const Run here =
            run({QStringLiteral("--join=time"), folder + QStringLiteral("/syslog"),
                 folder + QStringLiteral("/syslog.1"), folder + QStringLiteral("/syslog.2.gz")});
        const Run there = run({QStringLiteral("--join=time"), QStringLiteral("--label"),
                               QStringLiteral("web1:") + folder + QStringLiteral("/syslog*")});
        QCOMPARE(there.err, QString());
        QCOMPARE(there.status, 0);
        // Three files of 50 lines each.
        QCOMPARE(there.out.count('\n'), 150);
        QVERIFY(there.out.startsWith("web1:" + QFile::encodeName(folder) + "/syslog.2.gz: "));
        QByteArray unlabelled;
        // The label is cut at ".gz: " or else at the first ": ", leaving each line as the local
        // run printed it.
        for (const QByteArray& line : there.out.split('\n'))
            if (!line.isEmpty())
                unlabelled += line.mid(line.indexOf(".gz: ") >= 0 ? line.indexOf(".gz: ") + 5
                                                                  : line.indexOf(": ") + 2) +
                              '\n';
        QCOMPARE(unlabelled, here.out);
        // A pattern matching nothing is a failure with status 1, and the error message names the
        // pattern.
        const Run none = run({QStringLiteral("web1:") + folder + QStringLiteral("/nothing*")});
        QCOMPARE(none.status, 1);
        QVERIFY2(none.err.contains(QStringLiteral("nothing*: No such file or directory")),
                 qPrintable(none.err));
    }

    // More files of one host than its connection takes sessions at once (10
    // by default), each session lasting a while: every file comes, in order.
    void moreFilesThanSessions() {
        const QString folder = file(QStringLiteral("many"));
        QStringList local;
        // Twenty files f00 to f19: file k has 30 lines at k, k + 20, k + 40…, so together they
        // fill seconds 0 to 599 with no ties.
        for (int k = 0; k < 20; ++k)
            local << writeFile(folder + QStringLiteral("/f%1.log").arg(k, 2, 10, QLatin1Char('0')),
                               stamped("m", k, 20, 30));
        const Run here = run(QStringList{QStringLiteral("--join=time")} + local);
        // Each session lasts a while, so that they overlap.
        servers_.replaceRemoteProgram(QStringLiteral("zstd"),
                                      "#!/bin/sh\nsleep 0.5\nexec /usr/bin/zstd \"$@\"\n");
        const Run there = run({QStringLiteral("--join=time"),
                               QStringLiteral("web1:") + folder + QStringLiteral("/f*.log")});
        QFile::remove(servers_.path(QStringLiteral("remote-bin/zstd")));
        QCOMPARE(there.err, QString());
        // 20 files × 30 lines.
        QCOMPARE(there.out.count('\n'), 600);
        QCOMPARE(there.out, here.out);
    }

    // A host that refuses is named with ssh's reason; the others are joined.
    void refusingHostLeftOut() {
        const Run r = run({QStringLiteral("refusing:") + file(QStringLiteral("a.log")),
                           QStringLiteral("web1:") + file(QStringLiteral("b.log")),
                           QStringLiteral("refusing:") + file(QStringLiteral("c.log"))});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("varrowby: refusing: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("Permission denied")), qPrintable(r.err));
        // Two files name the refusing host, yet its refusal is reported on one line.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);  // once for the host
        // Only web1's file is printed.
        QCOMPARE(r.out, readFile(file(QStringLiteral("b.log"))));
        // A host key ssh does not know is its refusal, as it says it.
        const Run stranger = run({QStringLiteral("stranger:") + file(QStringLiteral("a.log"))});
        QCOMPARE(stranger.status, 1);
        QCOMPARE(stranger.err,
                 QStringLiteral("varrowby: stranger: Host key verification failed.\n"));
        const Run missing = run({QStringLiteral("web1:") + file(QStringLiteral("none.log"))});
        QCOMPARE(missing.status, 1);
        QCOMPARE(missing.err, QStringLiteral("varrowby: web1:") + file(QStringLiteral("none.log")) +
                                  QStringLiteral(": No such file or directory\n"));
    }

    // A path that holds what a shell would run is a path.
    void shellCharactersArePath() {
        const QString folder = file(QStringLiteral("odd"));
        // The name holds ;, $( ), backticks, quotes and *, which a remote shell would act on if
        // the name were passed to it unquoted.
        const QString name =
            QStringLiteral("x; touch PWNED $(touch PWNED2) `touch PWNED3` 'q\" *.log");
        writeFile(folder + QLatin1Char('/') + name, "odd content\n");
        const Run r = run({QStringLiteral("web1:") + folder + QLatin1Char('/') + name});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QByteArray("odd content\n"));
        // The pattern is expanded on web2 and must still find the odd file, and only that file.
        const Run pattern = run({QStringLiteral("web2:") + folder + QStringLiteral("/x; touch*")});
        QCOMPARE(pattern.out, QByteArray("odd content\n"));
        // None of the touch commands may have run: no PWNED file may appear under the temporary
        // tree or in the home folder.
        QDirIterator planted(QDir::rootPath() == QStringLiteral("/") ? files_.path() : QString(),
                             {QStringLiteral("PWNED*")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(!planted.hasNext());
        QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/PWNED")));
    }

    // ssh killed while a file comes: the run ends with status 1 and says
    // why; the output file is whole (what came), and nothing else is left.
    void sshKilledMidRun() {
        // The script puts its last argument in $last. A file whose name holds "endless" is printed
        // and then left open by sleeping 30 s; any other file goes to the real zstd.
        servers_.replaceRemoteProgram(
            QStringLiteral("zstd"),
            "#!/bin/sh\nfor last; do :; done\n"
            "case \"$last\" in *endless*) cat -- \"$last\"; exec sleep 30;; esac\n"
            "exec /usr/bin/zstd \"$@\"\n");
        writeFile(file(QStringLiteral("endless.log")), stamped("e", 0, 1, 100));
        QTemporaryDir out;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program is started here rather than through run() so its pid is known and its ssh
        // children can be killed.
        for (const auto& [name, value] : servers_.environment()) environment.insert(name, value);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VARROWBY_EXECUTABLE),
                      {QStringLiteral("--join=time"), QStringLiteral("--output=") + out.path(),
                       file(QStringLiteral("a.log")),
                       QStringLiteral("web1:") + file(QStringLiteral("endless.log"))});
        QVERIFY(program.waitForStarted());
        // The ssh child that reads the file (not the connection's master).
        QList<int> reading;
        // Polls up to 200 × 50 ms for the ssh child reading endless.log to appear.
        for (int tries = 0; tries < 200 && reading.isEmpty(); ++tries) {
            QThread::msleep(50);
            reading = sshChildren(program.processId(), QStringLiteral("endless"));
        }
        QVERIFY(!reading.isEmpty());
        QThread::msleep(300);  // its first bytes came
        // SIGKILL cannot be caught, so the program sees its ssh end by signal 9.
        for (const int pid : reading) ::kill(pid, SIGKILL);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("endless.log: ssh ended by signal 9")),
                 qPrintable(err));
        // Only joined.log is left in the output folder.
        QCOMPARE(folderEntries(out.path()), QStringList{QStringLiteral("joined.log")});
        const QByteArray joined = readFile(out.path() + QStringLiteral("/joined.log"));
        QVERIFY(joined.endsWith('\n'));
        QVERIFY(joined.contains("a line 399\n"));
        QFile::remove(servers_.path(QStringLiteral("remote-bin/zstd")));
    }

    // A remote file followed as it grows and rotates; when its ssh is killed
    // and nothing else is followed, the run ends with status 1 and says why.
    void followedThroughRotation() {
        const QString followed = file(QStringLiteral("followed/app.log"));
        writeFile(followed, stamped("first", 0, 1, 3));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : servers_.environment()) environment.insert(name, value);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VARROWBY_EXECUTABLE),
                      {QStringLiteral("--follow"), QStringLiteral("--join=time"),
                       QStringLiteral("--follow-wait=100ms"), QStringLiteral("web1:") + followed});
        QVERIFY(program.waitForStarted());
        QByteArray seen;
        QVERIFY(readUntil(program, seen, "first line 2\n").endsWith(stamped("first", 0, 1, 3)));
        QFile grow(followed);
        // Appends to the remote file, which is the same path as the local one.
        QVERIFY(grow.open(QIODevice::Append));
        grow.write(stamped("grown", 10, 1, 2));
        grow.close();
        QVERIFY(readUntil(program, seen, "grown line 1\n").contains("grown line 0\n"));
        // Rotation: the file is renamed away and a new one is written under the old name.
        QVERIFY(QFile::rename(followed, followed + QStringLiteral(".1")));
        writeFile(followed, stamped("rotated", 20, 1, 2));
        QVERIFY(readUntil(program, seen, "rotated line 1\n").contains("rotated line 1\n"));
        // Each line arrives once and in order, across the growth and the rotation.
        QCOMPARE(seen, stamped("first", 0, 1, 3) + stamped("grown", 10, 1, 2) +
                           stamped("rotated", 20, 1, 2));
        // Killing the ssh that runs tail ends the only follow, so the run stops.
        for (const int pid : sshChildren(program.processId(), QStringLiteral("tail")))
            ::kill(pid, SIGKILL);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(
            err.contains(QStringLiteral("app.log: not followed any more: ssh ended by signal 9")),
            qPrintable(err));
    }

    // The window: "Add Remote Files…" refuses what is not HOST:PATH, expands
    // a pattern on its host, names a host that refuses, and the join reads
    // the listed files as it reads the same files here.
    void windowAddsAndJoinsRemoteFiles() {
        // The form runs in this process, so the servers' environment is set on this process for
        // the ssh it starts.
        for (const auto& [name, value] : servers_.environment())
            qputenv(qPrintable(name), QFile::encodeName(value));
        const QString folder = file(QStringLiteral("window"));
        writeFile(folder + QStringLiteral("/api.log"), stamped("api", 0, 2, 30));
        writeFile(folder + QStringLiteral("/api.log.1"), stamped("old", 1, 2, 30));
        writeFile(folder + QStringLiteral("/db.log"), stamped("db", 0, 3, 20));
        TestPlatform env;
        std::unique_ptr<Form1> form = env.makeForm();
        QTemporaryDir out;
        form->Text2->setText(out.path());
        // The first answer is refused for ./db.log, so a second prompt is shown. The second answer
        // mixes a double space and a newline between names and adds a refusing host.
        env.dialogs.inputAnswers
            << QStringLiteral("web1:%1/api.log* ./db.log").arg(folder)
            << QStringLiteral("web1:%1/api.log*  db1:%1/db.log\nrefusing:/x").arg(folder);
        form->MenuBar1->findChild<QAction*>(QStringLiteral("mnuAddRemote"))->trigger();
        const QStringList prompts = env.dialogs.texts(ShownDialog::InputBox);
        QCOMPARE(prompts.size(), 2);
        // The second prompt names what was wrong with the first answer.
        QVERIFY2(prompts[1].startsWith(QStringLiteral("'./db.log' is not HOST:PATH.")),
                 qPrintable(prompts[1]));
        // The second prompt is offered the refused answer as its default text.
        QCOMPARE(env.dialogs.lastInputDefault,
                 QStringLiteral("web1:%1/api.log* ./db.log").arg(folder));
        // The pattern expands to api.log and api.log.1, followed by db1's file; the refusing host
        // adds nothing to the list.
        QCOMPARE(listEntries(*form),
                 (QStringList{QStringLiteral("web1:") + folder + QStringLiteral("/api.log"),
                              QStringLiteral("web1:") + folder + QStringLiteral("/api.log.1"),
                              QStringLiteral("db1:") + folder + QStringLiteral("/db.log")}));
        // The refusing host is named in the first message shown.
        QVERIFY2(env.dialogs.messages().value(0).contains(QStringLiteral("refusing: ")),
                 qPrintable(env.dialogs.messages().value(0)));
        form->Option8->click();
        form->MenuBar1->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
        // The remote join is read before the local run writes joined.log over it.
        const QByteArray remote = readFile(out.filePath(QStringLiteral("joined.log")));
        // The list is cleared and filled with the same three files by their local paths.
        FileList list(*form->ListView1);
        list.clear();
        list.AddFilesToList({folder + QStringLiteral("/api.log"),
                             folder + QStringLiteral("/api.log.1"),
                             folder + QStringLiteral("/db.log")});
        form->MenuBar1->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
        QCOMPARE(env.dialogs.errorReports(), QStringList());
        // 30 + 30 + 20 lines from the three files.
        QCOMPARE(remote.count('\n'), 80);
        QCOMPARE(remote, readFile(out.filePath(QStringLiteral("joined.log"))));
    }
};

VARROWBY_GUI_TEST_MAIN(RemoteTest)
#include "tst_remote.moc"
