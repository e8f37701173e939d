/*
 * Tests the folder walk and the file listing built on it. walk() runs GetSubDirectories2016 over a
 * list that the call grows in place, with a counting yield and a recording reporter joined in one
 * WalkContext, and cuts each result down to a path relative to a temporary root so the
 * expectations stay short. The tests build trees with links, dot names, raw byte names, FIFOs and
 * closed permissions. They then check which folders come back and in what order, and which files
 * GetFilesInFolder, admittedFilesInFolder and FileIsAccessible let through. The last data-driven
 * tests check the character rules and the wildcard rules on their own.
 */
#include "filelist/folder_walk.h"
#include "platform/files/file_tests.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/recorders.h"
#include "support/test_main.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Walks `folders` and gives the result relative to `root` ("" for root itself).
QStringList walk(const QString& root, QStringList folders, bool recurse = true,
                 QStringList* reports = nullptr) {
    // The yield and the reporter live only for this call; the reports are copied out only when the
    // caller passes a list for them.
    CountingYield events;
    RecordingReporter reporter;
    WalkContext context{events, reporter};
    // Results are appended to `folders` itself, so after the call it holds the start folders
    // followed by every folder found.
    GetSubDirectories2016(folders, recurse, context);
    if (reports) *reports = reporter.reports;
    QStringList relative;
    // Drops the root and the one separator after it: with root "/tmp/x", "/tmp/x/A/B/" becomes
    // "A/B/"; with an empty root only the first character goes, so "//tmp/" becomes "/tmp/" and
    // "/tmp/" becomes "tmp/".
    for (const QString& folder : folders) relative << folder.mid(root.size() + 1);
    return relative;
}

void makeFolders(const QString& root, const QStringList& folders) {
    for (const QString& folder : folders) QVERIFY(QDir().mkpath(root + QLatin1Char('/') + folder));
}

// Goes through ::mkdir with the bytes as given, so names that a QString could not carry unchanged,
// such as bytes that are not valid UTF-8, can still be made on disk.
void makeRawFolder(const QString& parent, const QByteArray& name) {
    QVERIFY(::mkdir((QFile::encodeName(parent) + '/' + name).constData(), 0755) == 0);
}

}  // namespace

class TestFolderWalk : public QObject {
    Q_OBJECT
  private slots:
    void levelByLevel() {
        QTemporaryDir dir;
        makeFolders(dir.path(), {"A/B/C", "A/D"});
        // A link to a name that does not exist; the walk must not list it as a folder.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")),
                            dir.filePath(QStringLiteral("A/B/broken"))));
        const QString a = dir.filePath(QStringLiteral("A/"));
        // Breadth-first: both children of A come before B's child C, and every folder keeps its
        // final "/".
        QCOMPARE(walk(dir.path(), {a}), (QStringList{"A/", "A/B/", "A/D/", "A/B/C/"}));
        // Without recursion, only the level right below the start folder is added.
        QCOMPARE(walk(dir.path(), {a}, false), (QStringList{"A/", "A/B/", "A/D/"}));
        // A folder with no subfolders comes back alone.
        QCOMPARE(walk(dir.path(), {dir.filePath(QStringLiteral("A/B/C/"))}), QStringList{"A/B/C/"});
    }

    void hiddenSystemFoldersLeftOutWithEverythingBelow() {
        QTemporaryDir dir;
        // .git sits right under A and .cache one level deeper; neither of them, nor anything they
        // hold, may show up.
        makeFolders(dir.path(), {"A/.git/objects", "A/keep/.cache/deep", "A/real/inner"});
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("A/real")),
                            dir.filePath(QStringLiteral("A/link"))));
        // A link whose own name starts with a dot is left out, even though its target is walked
        // through the other link.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("A/real")),
                            dir.filePath(QStringLiteral("A/.dotlink"))));
        // "real" is met through "link" first, so it is walked there and only there.
        QCOMPARE(walk(dir.path(), {dir.filePath(QStringLiteral("A/"))}),
                 (QStringList{"A/", "A/keep/", "A/link/", "A/link/inner/"}));
        // The attribute words for a dot folder, a dot link and a plain link to a folder are
        // checked as fixed numbers.
        QCOMPARE(*attributeWord(dir.filePath(QStringLiteral("A/.git"))), 22);
        QCOMPARE(*attributeWord(dir.filePath(QStringLiteral("A/.dotlink"))), 1046);
        QCOMPARE(*attributeWord(dir.filePath(QStringLiteral("A/link/"))), 1040);
        // A hidden folder handed in stays in the list, but what is below it is not walked.
        QCOMPARE(walk(dir.path(), {dir.filePath(QStringLiteral("A/.git/"))}),
                 QStringList{"A/.git/"});
    }

    void unusableNamesLeftOutWithEverythingBelow() {
        QTemporaryDir dir;
        makeFolders(dir.path(), {"A/good"});
        const QString a = dir.filePath(QStringLiteral("A"));
        // Each of the next four names makes its folder unusable; only the valid UTF-8 name after
        // them stays.
        makeRawFolder(a, "ctl\x01name");
        makeRawFolder(a, "what?");
        makeRawFolder(a, "c1\xc2\x85next");    // U+0085, a code from 127 to 159
        makeRawFolder(a, "latin1-\xe9t\xe9");  // not valid in the UTF-8 locale
        makeRawFolder(a, "caf\xc3\xa9");       // valid: stays
        // A folder inside an unusable one, to show that nothing below an unusable name is walked
        // either.
        makeRawFolder(a + QStringLiteral("/what?"), "below");
        QCOMPARE(walk(dir.path(), {a + QLatin1Char('/')}),
                 (QStringList{"A/", QStringLiteral("A/caf\u00e9/"), "A/good/"}));
    }

    // Links back up the tree, however many, lead to folders already met: each
    // folder is walked once, where breadth-first order meets it first.
    void everyFolderWalkedOnce() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("A"));
        // These files are the only thing that puts A, sub, deeper and z on disk.
        writeFile(a + QStringLiteral("/a.log"), "a");
        writeFile(a + QStringLiteral("/sub/b.log"), "b");
        writeFile(a + QStringLiteral("/sub/deeper/c.log"), "c");
        writeFile(a + QStringLiteral("/z/d.log"), "d");
        // Two links to A and one from sub to itself lead back to folders already listed, so none
        // of them adds an entry.
        QVERIFY(QFile::link(a, a + QStringLiteral("/sub/up1")));
        QVERIFY(QFile::link(a, a + QStringLiteral("/sub/up2")));
        QVERIFY(QFile::link(a + QStringLiteral("/sub"), a + QStringLiteral("/sub/self")));
        // to-z sits two levels down but points at z, which the walk already met one level down, so
        // z is listed once under its own name.
        QVERIFY(QFile::link(a + QStringLiteral("/z"), a + QStringLiteral("/sub/deeper/to-z")));
        QStringList folders{a + QLatin1Char('/')};
        CountingYield events;
        RecordingReporter reporter;
        WalkContext context{events, reporter};
        GetSubDirectories2016(folders, true, context);
        QStringList relative;
        for (const QString& folder : folders) relative << folder.mid(dir.path().size() + 1);
        QCOMPARE(relative, (QStringList{"A/", "A/sub/", "A/z/", "A/sub/deeper/"}));
        // Files come folder by folder in the walk's order, as full paths, and each appears once
        // although links lead to a.log and b.log again.
        QCOMPARE(
            admittedFilesInFolders(folders, QStringLiteral("*.log"), context),
            (QStringList{a + "/a.log", a + "/sub/b.log", a + "/z/d.log", a + "/sub/deeper/c.log"}));
        // Links into folders already met raise no report.
        QCOMPARE(reporter.reports, QStringList());
    }

    // The kernel's own file systems are never entered, not even through a link.
    void virtualFileSystemsNotEntered() {
        // Skipped where the system lacks /proc or /sys, since the links below would then point
        // nowhere.
        if (!QFileInfo::exists(QStringLiteral("/proc/self")) ||
            !QFileInfo::exists(QStringLiteral("/sys/kernel")))
            QSKIP("needs /proc and /sys");
        QTemporaryDir dir;
        makeFolders(dir.path(), {"A/kept"});
        QVERIFY(QFile::link(QStringLiteral("/proc"), dir.filePath(QStringLiteral("A/proc"))));
        QVERIFY(QFile::link(QStringLiteral("/sys"), dir.filePath(QStringLiteral("A/sys"))));
        QCOMPARE(walk(dir.path(), {dir.filePath(QStringLiteral("A/"))}),
                 (QStringList{"A/", "A/kept/"}));
        // A non-recursive walk from the real root with an empty root string, so entries look like
        // "tmp/".
        const QStringList fromRoot = walk(QString(), {QStringLiteral("/")}, false);
        QVERIFY(!fromRoot.contains(QStringLiteral("proc/")));
        QVERIFY(!fromRoot.contains(QStringLiteral("sys/")));
        // tmp/ shows that listing the root worked at all, which gives the two absences above their
        // meaning.
        QVERIFY(fromRoot.contains(QStringLiteral("tmp/")));
    }

    void folderThatCannotBeListedIsDropped() {
        if (runningAsRoot())
            QSKIP("permission bits deny root nothing; the unprivileged run covers this");
        QTemporaryDir dir;
        makeFolders(dir.path(), {"A/closed/inside", "A/open"});
        // Write without read or search: the folder can be neither listed nor entered.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("A/closed")),
                                      QFileDevice::WriteOwner));
        QStringList reports;
        const QStringList result =
            walk(dir.path(), {dir.filePath(QStringLiteral("A/"))}, true, &reports);
        // Permissions are given back before any check, so QTemporaryDir can delete the folder even
        // when a check below fails.
        QFile::setPermissions(
            dir.filePath(QStringLiteral("A/closed")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // closed is dropped, and inside goes with it.
        QCOMPARE(result, (QStringList{"A/", "A/open/"}));
        // Dropping a folder that cannot be listed raises no report.
        QCOMPARE(reports, QStringList());
    }

    void rootFolder() {
        // Both "/" and "//" count as the root; a path below it does not.
        QVERIFY(isRootFolder(QStringLiteral("//")));
        QVERIFY(isRootFolder(QStringLiteral("/")));
        QVERIFY(!isRootFolder(QStringLiteral("/tmp/")));
        const QStringList result = walk(QString(), {QStringLiteral("//")}, false);
        QCOMPARE(result.front(), QStringLiteral("/"));
        QVERIFY(result.contains(QStringLiteral("/tmp/")));  // "//tmp/" as walked from "//"
    }

    void filesInFolder() {
        QTemporaryDir dir;
        const QString f = dir.path();
        // Mixed case, a dot name, a name without extension and another extension, to test both
        // matching and order.
        for (const char* name :
             {"b.log", "a.log", "A.LOG", ".hidden.log", "noext", "x.txt", "B.log"})
            writeFile(f + QLatin1Char('/') + QLatin1String(name), "x");
        // A folder and a FIFO with matching names, neither of which may be listed as a file.
        QDir(f).mkdir(QStringLiteral("folder.log"));
        QVERIFY(::mkfifo(QFile::encodeName(f + QStringLiteral("/pipe.log")).constData(), 0644) ==
                0);
        // Matching ignores case, and the result comes in byte order: the dot name, then upper
        // case, then lower case.
        QCOMPARE(GetFilesInFolder(f, QStringLiteral("*.log")),
                 (QStringList{".hidden.log", "A.LOG", "B.log", "a.log", "b.log"}));
        // "*.*" also takes names without a dot, and a final "/" on the folder changes nothing.
        QCOMPARE(
            GetFilesInFolder(f + QLatin1Char('/'), QStringLiteral("*.*")),
            (QStringList{".hidden.log", "A.LOG", "B.log", "a.log", "b.log", "noext", "x.txt"}));
        QCOMPARE(GetFilesInFolder(f, QStringLiteral("*.doc")), QStringList());
        if (!runningAsRoot()) {  // a file this user may not read is left out
            QVERIFY(QFile::setPermissions(f + QStringLiteral("/a.log"), QFileDevice::WriteOwner));
            // "a*" matches both a.log and A.LOG, whatever the case; once a.log loses its read bit,
            // only A.LOG is left.
            QCOMPARE(GetFilesInFolder(f, QStringLiteral("a*")), QStringList{"A.LOG"});
        }
        // A folder that does not exist gives an empty list.
        QCOMPARE(GetFilesInFolder(dir.filePath(QStringLiteral("missing")), QStringLiteral("*.*")),
                 QStringList());
    }

    // A name that is not valid in the locale's encoding cannot be carried in the
    // list: it is left out rather than altered into a name that does not exist.
    // A backslash is an ordinary character and stays.
    void namesKeptExactOrLeftOut() {
        QTemporaryDir dir;
        // The same name twice, once as Latin-1 bytes and once in UTF-8; only the UTF-8 one can be
        // carried in the list.
        writeRawName(dir.path(), "caf\xe9.log", "latin-1");
        writeFile(dir.filePath(QStringLiteral("caf\u00e9.log")), "utf-8");
        // The C++ literal holds two backslash characters between a and b, and the name on disk has
        // both.
        writeFile(dir.filePath(QStringLiteral("a\\\\b.log")), "two backslashes");
        QCOMPARE(GetFilesInFolder(dir.path(), QStringLiteral("*.log")),
                 (QStringList{QStringLiteral("a\\\\b.log"), QStringLiteral("caf\u00e9.log")}));
        // admittedFilesInFolder gives the same two names joined to the folder; the Latin-1 name is
        // still absent.
        QCOMPARE(admittedFilesInFolder(dir.path(), QStringLiteral("*.*")),
                 (QStringList{dir.path() + QStringLiteral("/a\\\\b.log"),
                              dir.path() + QStringLiteral("/caf\u00e9.log")}));
    }

    void manyFilesInListingOrder() {
        QTemporaryDir dir;
        QStringList expected;
        // Padding to three digits makes the order of writing equal to name order, f000 to f249;
        // section keeps only the last part of the returned path, the bare file name.
        for (int i = 0; i < 250; ++i)
            expected << writeFile(
                            dir.filePath(QStringLiteral("f%1.log").arg(i, 3, 10, QLatin1Char('0'))),
                            "")
                            .section(QLatin1Char('/'), -1);
        QCOMPARE(GetFilesInFolder(dir.path(), QStringLiteral("*.log")), expected);
    }

    void fileIsAccessible() {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath(QStringLiteral("f.log")), "x");
        QVERIFY(FileIsAccessible(file));
        // A folder, a missing path and an empty path are all refused.
        QVERIFY(!FileIsAccessible(dir.path()));
        QVERIFY(!FileIsAccessible(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!FileIsAccessible(QString()));
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        QVERIFY(!FileIsAccessible(fifo));  // and it did not block
        QVERIFY(!FileIsAccessible(QStringLiteral("/dev/null")));
        QFile held(file);  // held open by someone else
        // Another open handle, even one opened for writing, does not make the file inaccessible.
        QVERIFY(held.open(QIODevice::ReadWrite));
        QVERIFY(FileIsAccessible(file));
        if (!runningAsRoot()) {
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            // Without read permission the file is refused.
            QVERIFY(!FileIsAccessible(file));
        }
    }

    void admission_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFileDevice::Permissions>("permissions");
        QTest::addColumn<bool>("admitted");
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // A leading ~ keeps a writable file out, and a leading dot keeps it out unless the file is
        // read-only; read-only by itself does not keep a file out.
        QTest::newRow("plain") << "a.log" << rw << true;
        QTest::newRow("temporary") << "~report.log" << rw << false;
        QTest::newRow("hidden, 34") << ".notes.log" << rw << false;
        QTest::newRow("hidden read-only, 35")
            << ".notes.log" << QFileDevice::Permissions(QFileDevice::ReadOwner) << true;
        QTest::newRow("read-only, 33")
            << "r.log" << QFileDevice::Permissions(QFileDevice::ReadOwner) << true;
    }
    void admission() {
        QFETCH(QString, name);
        QFETCH(QFileDevice::Permissions, permissions);
        QFETCH(bool, admitted);
        QTemporaryDir dir;
        // writeFile returns the full path, which must match the listed path exactly.
        const QString path = writeFile(dir.filePath(name), "x");
        QVERIFY(QFile::setPermissions(path, permissions));
        // The folder with a final "/": the doubled "/" is collapsed.
        QCOMPARE(admittedFilesInFolder(dir.path() + QLatin1Char('/'), QStringLiteral("*.*")),
                 admitted ? QStringList{path} : QStringList());
    }

    void badCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bad");
        // An empty name holds nothing bad.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain") << "Logs 2021 v2" << false;
        // Letters beyond ASCII and a no-break space are allowed.
        QTest::newRow("latin") << QStringLiteral("caf\u00e9 \u00a0") << false;
        QTest::newRow("question mark") << "what?" << true;
        QTest::newRow("control") << "a\tb" << true;
        // DEL counts with the control characters, and so does U+009F from the C1 range.
        QTest::newRow("delete") << "a\x7f" << true;
        QTest::newRow("C1 control") << QStringLiteral("a\u009f") << true;
        // U+FFFD, the replacement character for bytes that could not be decoded, is bad.
        QTest::newRow("undecodable") << QString(QChar::ReplacementCharacter) << true;
    }
    void badCharacters() {
        QFETCH(QString, name);
        QFETCH(bool, bad);
        QCOMPARE(HasBadCharacters(name), bad);
    }

    void wildcard_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("extension") << "app.log"
                                   << "*.log" << true;
        // Matching ignores case in both name and pattern.
        QTest::newRow("any case") << "APP.Log"
                                  << "*.log" << true;
        QTest::newRow("other extension") << "app.txt"
                                         << "*.log" << false;
        // "*.log" must match up to the end of the name, so a longer extension does not count.
        QTest::newRow("longer extension") << "app.log1"
                                          << "*.log" << false;
        QTest::newRow("two dots") << "app.1.log"
                                  << "*.log" << true;
        QTest::newRow("all with dot") << "a.b"
                                      << "*.*" << true;
        // "*.*" also matches a name with no dot at all.
        QTest::newRow("all without dot") << "noext"
                                         << "*.*" << true;
        QTest::newRow("one character") << "a1.log"
                                       << "a?.log" << true;
        // A blank in the pattern is matched literally, not skipped.
        QTest::newRow("literal blank") << "a.log"
                                       << "*. log" << false;
    }
    void wildcard() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(matchesWildcard(name, pattern), matches);
    }
};

VARROWBY_CORE_TEST_MAIN(TestFolderWalk)
#include "tst_folder_walk.moc"
