/*
 * Table-driven Qt tests pin down three path helpers: CollapseBackslashes, GetFileName and
 * IsDirectory. Each `_data` slot fills named columns row by row, and the slot of the same name
 * without the suffix runs once per row, fetching that row's columns with QFETCH. IsDirectory works
 * on a real temporary folder, so its checks touch the file system.
 */
#include "platform/files/path_routines.h"
#include "support/files.h"
#include "support/test_main.h"

using namespace varrowby;

class TestPathRoutines : public QObject {
    Q_OBJECT
  private slots:
    // Rows of input text and the exact text CollapseBackslashes must return; backslashes never
    // count as separators, and only forward slashes are merged.
    void collapseBackslashes_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Backslashes are ordinary characters.
        QTest::newRow("two backslashes in a name") << R"(/logs/a\\b.log)"
                                                   << R"(/logs/a\\b.log)";
        // A leading pair of backslashes, as in a network share name, is left intact.
        QTest::newRow("leading backslashes") << R"(\\server\share)"
                                             << R"(\\server\share)";
        // Only the doubled forward slash after the backslash is merged; the backslash stays in
        // place.
        QTest::newRow("backslash beside slashes") << R"(/a\//b)"
                                                  << R"(/a\/b)";
        // The native form.
        QTest::newRow("folder with final slash") << "/home/u/out//joined.log"
                                                 << "/home/u/out/joined.log";
        // A doubled slash at the very start collapses to a single root slash.
        QTest::newRow("root") << "//joined.log"
                              << "/joined.log";
        QTest::newRow("leading run") << "///srv/logs"
                                     << "/srv/logs";
        // Inside the path a run of three loses only one slash, while a leading run of any length
        // collapses to one.
        QTest::newRow("three slashes") << "/a///b"
                                       << "/a//b";
        QTest::newRow("relative") << "out//a.log"
                                  << "out/a.log";
        // A path made only of slashes is treated as a leading run and shrinks to a single root.
        QTest::newRow("only slashes") << "////"
                                      << "/";
        // Empty input gives empty output rather than a root.
        QTest::newRow("empty") << ""
                               << "";
    }
    void collapseBackslashes() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CollapseBackslashes(input), expected);
    }

    // GetFileName returns the text after the last slash, or the whole text when there is none.
    void getFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full path") << "/var/logs/app.log"
                                   << "app.log";
        QTest::newRow("bare name") << "app.log"
                                   << "app.log";
        // A path ending in a slash has nothing after its last separator, so the name is empty.
        QTest::newRow("folder") << "/var/logs/"
                                << "";
    }
    void getFileName() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(GetFileName(path), expected);
    }

    // The temporary folder exists for the life of `dir`; the file is written inside it so a plain
    // file can be told apart from a folder.
    void isDirectory() {
        QTemporaryDir dir;
        const QString file = test::writeFile(dir.filePath(QStringLiteral("f.log")), "x");
        QVERIFY(IsDirectory(dir.path()));
        // A trailing slash on a real folder must still count as a folder.
        QVERIFY(IsDirectory(dir.path() + QLatin1Char('/')));
        QVERIFY(!IsDirectory(file));
        QVERIFY(!IsDirectory(dir.filePath(QStringLiteral("missing"))));
        // An empty path is not taken as the current folder.
        QVERIFY(!IsDirectory(QString()));
    }
};

VARROWBY_CORE_TEST_MAIN(TestPathRoutines)
#include "tst_path_routines.moc"
