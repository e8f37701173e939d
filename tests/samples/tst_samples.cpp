/*
 * Window tests for the sample files found in the program folder's Samples subfolder. Building the
 * form records the sample paths, scrambled, under `kSnapshot`. PushButton7 later adds the recorded
 * files to the list and asks whether to open the folder. TestPlatform supplies a temporary program
 * folder, a cleared settings store and fake dialogs and shell whose records the tests inspect.
 */
#include "filelist/file_list_view.h"
#include "platform/file_list.h"
#include "samples/scramble.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/recorders.h"
#include "support/window_test_main.h"

#include <QPushButton>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// The exact question PushButton7 must ask; the tests compare it whole.
const QString kQuestion = QStringLiteral(
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?");

// Turns the stored value back into the recorded list: the stored text becomes Latin-1 bytes, is
// unscrambled with the sample list key and is decoded as local 8-bit text.
QString recorded(TestPlatform& env) {
    CountingYield events;
    return QString::fromLocal8Bit(
        UnscrambleText(env.stored(settings::kSnapshot).toLatin1(), kSampleListKey, events));
}

}  // namespace

class TestSamples : public QObject {
    Q_OBJECT
  private slots:
    // The record is made once, at the first start: files are listed sorted by name and joined with
    // "|", and a later start with a new file leaves it unchanged.
    void firstStartRecordsLaterStartsKeep() {
        TestPlatform env;
        const QString samples = env.programFolder() + QStringLiteral("/Samples");
        // b.log is written before a.log, so the expected "a|b" order shows that the list is sorted
        // rather than kept in creation order.
        writeFile(samples + QStringLiteral("/b.log"), "b");
        writeFile(samples + QStringLiteral("/a.log"), "a");
        env.makeForm();
        QCOMPARE(recorded(env),
                 samples + QStringLiteral("/a.log|") + samples + QStringLiteral("/b.log"));
        QVERIFY(env.stored(settings::kSnapshot) != recorded(env));  // never stored plain
        writeFile(samples + QStringLiteral("/c.log"), "c");
        env.makeForm();
        QCOMPARE(recorded(env),
                 samples + QStringLiteral("/a.log|") + samples + QStringLiteral("/b.log"));
    }

    // With no Samples folder the key is still written, as empty text, so a later start does not
    // record again.
    void noSamplesFolderStoresEmptyText() {
        TestPlatform env;
        auto form = env.makeForm();
        QVERIFY(env.isStored(settings::kSnapshot));
        QCOMPARE(env.stored(settings::kSnapshot), QString());
        // The question is still asked, and with no scripted answer the fake says No, so no folder
        // opens.
        form->PushButton7->click();
        QCOMPARE(listEntries(*form), QStringList());
        QCOMPARE(env.dialogs.texts(ShownDialog::Question), QStringList{kQuestion});
        QVERIFY(env.shell.openedFolders.isEmpty());
    }

    // gone.log is recorded at start and then deleted, so the button must skip recorded files that
    // no longer exist without reporting an error.
    void buttonAddsEachSampleOnce() {
        TestPlatform env;
        const QString samples = env.programFolder() + QStringLiteral("/Samples");
        const QString a = writeFile(samples + QStringLiteral("/a.log"), "a");
        const QString b = writeFile(samples + QStringLiteral("/b.log"), "b");
        const QString gone = writeFile(samples + QStringLiteral("/gone.log"), "g");
        auto form = env.makeForm();
        QFile::remove(gone);
        // The first click is answered No and the second Yes; only the second opens the folder,
        // given with a trailing slash.
        env.dialogs.yesNoAnswers << false << true;
        form->PushButton7->click();
        // A second click must not add the same files again.
        form->PushButton7->click();
        QCOMPARE(listEntries(*form), (QStringList{a, b}));
        QCOMPARE(env.dialogs.texts(ShownDialog::Question), (QStringList{kQuestion, kQuestion}));
        QCOMPARE(env.dialogs.shown.front().title, QStringLiteral("Varrowby"));
        QCOMPARE(env.shell.openedFolders, QStringList{samples + QLatin1Char('/')});
        QCOMPARE(env.dialogs.errorReports(), QStringList());
    }

    // Removing the record after the form is built makes the read fall back to its boolean default,
    // which is not a path list.
    void missingRecordAddsNothing() {
        TestPlatform env;
        writeFile(env.programFolder() + QStringLiteral("/Samples/a.log"), "a");
        auto form = env.makeForm();
        clearSettingsStore();  // "Snapshot" reads as "False" now
        form->PushButton7->click();
        QCOMPARE(listEntries(*form), QStringList());
        QCOMPARE(env.dialogs.texts(ShownDialog::Question).size(), 1);
    }

    // Reads of `kSnapshot` now throw Permission denied, so the click's error trap reports the
    // failure and stops before asking the question.
    void failureReportedWithoutQuestion() {
        TestPlatform env;
        auto form = env.makeForm();
        env.settings.failingKeys = {settings::kSnapshot};
        form->PushButton7->click();
        QCOMPARE(
            env.dialogs.errorReports(),
            QStringList{"Permission denied\r\nin Quillet2021/08/31.Form1.PushButton7_Click at line "
                        "100\r\rPlease email screenshot of this message to support@example.com"});
        QCOMPARE(env.dialogs.texts(ShownDialog::Question), QStringList());
    }
};

VARROWBY_GUI_TEST_MAIN(TestSamples)
#include "tst_samples.moc"
