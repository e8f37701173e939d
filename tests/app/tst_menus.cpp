#include "filelist/file_list_view.h"
#include "platform/file_list.h"
#include "platform/program_version.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// A window with two logs whose entries interleave and an output folder.
struct MenuFixture {
    TestPlatform env;
    QTemporaryDir folder;
    std::unique_ptr<Form1> form = env.makeForm();
    QStringList inputs;

    MenuFixture() {
        form->Text2->setText(folder.path());
        inputs << writeFile(folder.filePath(QStringLiteral("app.log")),
                            "2026-12-13T09:59:59Z app before\n"
                            "2026-12-13T10:00:01Z app one\n  at App.run\n"
                            "2026-12-13T10:00:04Z app two\n2026-12-13T11:00:00Z app after\n");
        inputs << writeFile(folder.filePath(QStringLiteral("db.log")),
                            "2026-12-13 10:00:02 UTC db one\r\n2026-12-13 10:00:03 UTC db two\r\n");
        FileList(*form->ListView1).AddFilesToList(inputs);
    }
    QAction* action(const char* name) const {
        return form->MenuBar1->findChild<QAction*>(QString::fromLatin1(name));
    }
    void trigger(const char* name) const {
        QAction* entry = action(name);
        QVERIFY2(entry && entry->isEnabled(), name);
        entry->trigger();
    }
};

// What the command line writes for `arguments`, run in `folder`.
QByteArray commandLine(const QStringList& arguments, const QString& folder = {}) {
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(VARROWBY_EXECUTABLE), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        qFatal("the command line failed: %s", program.readAllStandardError().constData());
    return program.readAllStandardOutput();
}

}  // namespace

class TestMenus : public QObject {
    Q_OBJECT
  private slots:
    // The Join menu's choices reach the join as the command line's options
    // do: the same bytes for the same choices.
    void choicesGiveTheCommandLinesBytes() {
        MenuFixture f;
        f.form->Option8->click();
        f.trigger("mnuLabel");
        f.env.dialogs.timeWindowAnswers << std::pair{QStringLiteral("2026-12-13T10:00Z"),
                                                     QStringLiteral("2026-12-13 10:00:04Z")};
        f.trigger("mnuTimeWindow");
        f.trigger("mnuLf");
        f.env.dialogs.inputAnswers << QStringLiteral("incident.log");
        f.trigger("mnuOutputName");
        f.trigger("mnuStart");
        const QString output = f.folder.filePath(QStringLiteral("incident.log"));
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.env.dialogs.messages()[0].contains(output));
        // Before, at the end of the window (which is not in it) and after.
        QVERIFY(f.env.dialogs.messages()[0].contains("The time window left out 3 entries."));
        // The window labels with the file names, which tell these files apart.
        const QByteArray expected =
            commandLine({"--join=time", "--label", "--since=2026-12-13T10:00Z",
                         "--until=2026-12-13 10:00:04Z", "--line-end=lf", "app.log", "db.log"},
                        f.folder.path());
        QCOMPARE(readFile(output), expected);
        QVERIFY(expected.startsWith("app.log: "));
        QVERIFY(expected.contains("db.log: 2026-12-13 10:00:02 UTC db one\n"));
        QVERIFY(!expected.contains("before") && !expected.contains("two\n  at"));
    }

    // The choices that differ from their defaults stand in one line under the
    // progress area, at once and at the next start; Reset sets them all back.
    void choicesInSight() {
        MenuFixture f;
        const int plainHeight = f.form->height();
        QVERIFY(!f.form->ChoicesLine->isVisibleTo(f.form.get()));
        f.form->Option8->click();
        f.trigger("mnuLabel");
        f.env.dialogs.timeWindowAnswers << std::pair{QStringLiteral("2026-12-13 10:05"),
                                                     QStringLiteral("2026-12-13 10:15")};
        f.trigger("mnuTimeWindow");
        f.trigger("mnuLf");
        f.env.dialogs.inputAnswers << QStringLiteral("incident.log");
        f.trigger("mnuOutputName");
        const QString line = QStringLiteral(
            "Labelled \u00b7 2026-12-13 10:05 \u2013 10:15 \u00b7 LF \u00b7 incident.log");
        QCOMPARE(f.form->ChoicesLine->toolTip(), line);
        QVERIFY(f.form->ChoicesLine->isVisibleTo(f.form.get()));
        QVERIFY(f.form->height() > plainHeight);
        const QRect client = f.form->ClientArea->rect();
        QVERIFY(client.contains(f.form->ChoicesLine->geometry()));
        QVERIFY(client.contains(f.form->ResetChoices->geometry()));
        QVERIFY(f.form->ChoicesLine->geometry().top() > f.form->ProgressBar1->geometry().bottom());
        // A filter never works out of sight: the next start shows it.
        auto later = f.env.makeForm();
        QCOMPARE(later->ChoicesLine->toolTip(), line);
        QVERIFY(later->ChoicesLine->isVisibleTo(later.get()));
        later->ResetChoices->click();
        QVERIFY(!later->ChoicesLine->isVisibleTo(later.get()));
        QCOMPARE(later->height(), plainHeight);
        auto fresh = f.env.makeForm();
        QVERIFY(!fresh->ChoicesLine->isVisibleTo(fresh.get()));
        QVERIFY(!fresh->MenuBar1->findChild<QAction*>(QStringLiteral("mnuLabel"))->isChecked());
        fresh->Text2->setText(f.folder.path());
        FileList(*fresh->ListView1).AddFilesToList(f.inputs);
        fresh->PushButton2->click();
        QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("joined.log"))));
    }

    // Labels in the window are as short as tells the listed files apart.
    void labelsTellTheFilesApart() {
        MenuFixture f;
        f.form->PushButton6->click();
        const QString web1 = writeFile(f.folder.filePath("web1/access.log"), "one\n");
        const QString web2 = writeFile(f.folder.filePath("web2/access.log"), "two\n");
        FileList(*f.form->ListView1).AddFilesToList({web1, web2, f.inputs[1]});
        f.trigger("mnuLabel");
        f.trigger("mnuStart");
        const QByteArray joined = readFile(f.folder.filePath(QStringLiteral("joined.log")));
        QVERIFY2(joined.startsWith("web1/access.log: one\r\nweb2/access.log: two\r\n"
                                   "db.log: 2026-12-13 10:00:02 UTC db one\r\n"),
                 joined.constData());
        // The "Done." box names them alike.
        f.form->Option8->click();
        f.trigger("mnuStart");
        QVERIFY2(f.env.dialogs.messages().last().contains(
                     "No timestamps were recognised in 2 files, so their lines come first: "
                     "web1/access.log, web2/access.log."),
                 qPrintable(f.env.dialogs.messages().last()));
    }

    // The menus hold the buttons' commands; the direction and the separator
    // entries and the option buttons stay in step, both ways.
    void menusStandForTheButtons() {
        MenuFixture f;
        FileList list(*f.form->ListView1);
        list.select(2);
        f.trigger("mnuMoveUp");
        QCOMPARE(listEntries(*f.form), (QStringList{f.inputs[1], f.inputs[0]}));
        f.trigger("mnuMoveDown");
        QCOMPARE(listEntries(*f.form), f.inputs);
        QVERIFY(f.action("mnuVertical")->isChecked());
        QVERIFY(!f.action("mnuSeparatorTab")->isEnabled());
        f.trigger("mnuHorizontal");
        QVERIFY(f.form->Option2->isChecked() && f.form->Option7->isEnabled());
        f.trigger("mnuSeparatorTab");
        QVERIFY(f.form->Option7->isChecked());
        f.form->Option5->click();
        QVERIFY(f.action("mnuSeparatorComma")->isChecked());
        f.form->Option8->click();
        QVERIFY(f.action("mnuByTime")->isChecked() && !f.action("mnuHorizontal")->isChecked());
        QVERIFY(!f.action("mnuSeparatorComma")->isEnabled());
        f.trigger("mnuClearList");
        QCOMPARE(f.form->ListView1->topLevelItemCount(), 0);
        f.trigger("mnuLoadSamples");  // asks whether to show the samples' folder
        QCOMPARE(f.env.dialogs.texts(ShownDialog::Question).size(), 1);
    }

    // A stamp pattern, as --time-format.
    void timestampPattern() {
        MenuFixture f;
        const QString a = writeFile(f.folder.filePath(QStringLiteral("a.job")),
                                    "13|12|2026 at 10h00m02 a\n13|12|2026 at 10h00m04 a\n");
        const QString b =
            writeFile(f.folder.filePath(QStringLiteral("b.job")), "13|12|2026 at 10h00m03 b\n");
        f.form->PushButton6->click();  // only these two
        FileList(*f.form->ListView1).AddFilesToList({a, b});
        f.form->Option8->click();
        f.env.dialogs.inputAnswers << QStringLiteral("%d|%m|%Y at %Hh%Mm%S");
        f.trigger("mnuTimePattern");
        QVERIFY(f.action("mnuTimePattern")->isChecked());
        f.trigger("mnuStart");
        QCOMPARE(readFile(f.folder.filePath(QStringLiteral("joined.log"))),
                 QByteArray("13|12|2026 at 10h00m02 a\r\n13|12|2026 at 10h00m03 b\r\n"
                            "13|12|2026 at 10h00m04 a\r\n"));
    }

    // An answer that cannot be used brings its dialog back with what was
    // typed and why; Cancel then leaves the choice as it was.
    void badAnswersRefused_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a day the month does not have")
            << "mnuTimeWindow"
            << "2026-02-31"
            << "'2026-02-31' is not a date or a date and time.";
        QTest::newRow("a window that ends before it begins")
            << "mnuTimeWindow"
            << "now"
            << "The first time must be before the second.";
        QTest::newRow("a name with a folder in it")
            << "mnuOutputName"
            << "logs/joined.log"
            << "A file name cannot hold '/'; the folder is chosen below.";
        QTest::newRow("an unknown directive") << "mnuTimePattern"
                                              << "%Y %Q"
                                              << "Unknown directive %Q in the time format.";
    }
    void badAnswersRefused() {
        QFETCH(QString, entry);
        QFETCH(QString, answer);
        QFETCH(QString, reason);
        MenuFixture f;
        f.form->Option8->click();
        const bool window = entry == QStringLiteral("mnuTimeWindow");
        const QString until = answer == QStringLiteral("now") ? QStringLiteral("-1h") : QString();
        f.env.dialogs.inputAnswers << answer;
        f.env.dialogs.timeWindowAnswers << std::pair{answer, until};
        f.trigger(qPrintable(entry));
        QCOMPARE(f.env.dialogs.shown.size(), 2);
        QCOMPARE(f.env.dialogs.shown[0].kind, f.env.dialogs.shown[1].kind);
        QVERIFY2(f.env.dialogs.shown[1].text.startsWith(reason + QStringLiteral("\r\r") +
                                                         f.env.dialogs.shown[0].text),
                 qPrintable(f.env.dialogs.shown[1].text));
        if (window)
            QCOMPARE(f.env.dialogs.lastTimeWindowShown, (std::pair{answer, until}));
        else
            QCOMPARE(f.env.dialogs.lastInputDefault, answer);
        QVERIFY(f.env.dialogs.messages().isEmpty());
        QVERIFY(!f.action("mnuTimeWindow")->isChecked());
        QVERIFY(!f.action("mnuTimePattern")->isChecked());
        QVERIFY(!f.form->ChoicesLine->isVisibleTo(f.form.get()));
        // Answered well the second time, it is taken.
        f.env.dialogs.shown.clear();
        f.env.dialogs.inputAnswers << answer << QStringLiteral("%Y-%m-%d %H:%M:%S");
        f.env.dialogs.timeWindowAnswers << std::pair{answer, until}
                                        << std::pair{QStringLiteral("2026-12-13"), QString()};
        if (entry == QStringLiteral("mnuOutputName"))
            f.env.dialogs.inputAnswers.last() = QStringLiteral("incident.log");
        f.trigger(qPrintable(entry));
        QCOMPARE(f.env.dialogs.shown.size(), 2);
        QVERIFY(f.form->ChoicesLine->isVisibleTo(f.form.get()));
    }

    // A stored choice is checked when it is read, as when it was typed: one
    // that does not pass is set back to its default, and the next Done box
    // says so, once.
    void storedChoicesCheckedWhenRead_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("told");
        QTest::newRow("a name of 5,000 characters")
            << "OutputName" << QString(5000, QLatin1Char('x'))
            << "Output File Name: A file name may be at most 255 bytes long.";
        QTest::newRow("a name with a control character")
            << "OutputName" << QStringLiteral("joined\x1b[2J.log")
            << "Output File Name: A file name cannot hold control characters.";
        QTest::newRow("a name with a folder in it")
            << "OutputName" << QStringLiteral("../joined.log")
            << "Output File Name: A file name cannot hold '/'; the folder is chosen below.";
        QTest::newRow("a pattern with an unknown directive")
            << "TimePattern" << QStringLiteral("%Y %Q")
            << "Timestamp Pattern: Unknown directive %Q in the time format.";
    }
    void storedChoicesCheckedWhenRead() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        MenuFixture f;
        f.env.store(key, stored);
        auto later = f.env.makeForm();
        later->Text2->setText(f.folder.path());
        FileList(*later->ListView1).AddFilesToList(f.inputs);
        const auto start = [&] {
            later->MenuBar1->findChild<QAction*>(QStringLiteral("mnuStart"))->trigger();
        };
        start();
        QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("joined.log"))));
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY2(f.env.dialogs.messages()[0].contains(told), qPrintable(f.env.dialogs.messages()[0]));
        start();
        QCOMPARE(f.env.dialogs.messages().size(), 2);
        QVERIFY(!f.env.dialogs.messages()[1].contains(told));
    }

    // The choices are kept for the next start, shown checked, and offered
    // only for the directions they apply to.
    void choicesKeptAndOfferedWhereTheyApply() {
        MenuFixture f;
        QVERIFY(f.action("mnuCrLf")->isChecked());
        f.trigger("mnuLabel");
        f.trigger("mnuLf");
        f.form->Option8->click();
        f.env.dialogs.timeWindowAnswers << std::pair{QStringLiteral("2026-12-13"), QString()};
        f.trigger("mnuTimeWindow");
        auto later = f.env.makeForm();
        const auto action = [&](const char* name) {
            return later->MenuBar1->findChild<QAction*>(QString::fromLatin1(name));
        };
        QVERIFY(action("mnuLabel")->isChecked());
        QVERIFY(action("mnuLf")->isChecked());
        QVERIFY(action("mnuTimeWindow")->isChecked());
        // Vertical: labels yes, time choices no; horizontal: none of them.
        QVERIFY(later->Option1->isChecked());
        QVERIFY(action("mnuLabel")->isEnabled());
        QVERIFY(!action("mnuTimeWindow")->isEnabled() && !action("mnuTimePattern")->isEnabled());
        later->Option2->click();
        QVERIFY(!action("mnuLabel")->isEnabled());
        later->Option8->click();
        QVERIFY(action("mnuLabel")->isEnabled() && action("mnuTimeWindow")->isEnabled());
        // The time window was shown as it stands, to be changed.
        f.env.dialogs.timeWindowAnswers.clear();
        f.trigger("mnuTimeWindow");
        QCOMPARE(f.env.dialogs.lastTimeWindowShown,
                 (std::pair{QStringLiteral("2026-12-13"), QString()}));
    }

    // The "Done." box's Open and Show in Folder, and the File menu's for the
    // last result; nothing to open before a join wrote one.
    void resultOneClickAway() {
        MenuFixture f;
        QVERIFY(!f.action("mnuOpenResult")->isEnabled());
        const QString output = f.folder.filePath(QStringLiteral("joined.log"));
        f.env.dialogs.resultAnswers << Dialogs::ResultAction::Open
                                    << Dialogs::ResultAction::ShowInFolder;
        f.form->PushButton2->click();
        QCOMPARE(f.env.shell.openedFiles, QStringList{output});
        f.form->PushButton2->click();
        QCOMPARE(f.env.shell.shownInFolder, QStringList{output});
        f.form->PushButton2->click();  // OK: nothing more
        f.trigger("mnuOpenResult");
        f.trigger("mnuShowResult");
        QCOMPARE(f.env.shell.openedFiles, (QStringList{output, output}));
        QCOMPARE(f.env.shell.shownInFolder, (QStringList{output, output}));
    }

    // The keys: Ctrl+O adds files as "Add Log Files" does, Ctrl+Up and
    // Ctrl+Down move the selected entry, Ctrl+Q closes the window.
    void keyboardShortcuts() {
        MenuFixture f;
        f.form->show();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        FileList list(*f.form->ListView1);
        list.select(2);
        f.form->ListView1->setFocus();
        QTest::keyClick(f.form->ListView1, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(listEntries(*f.form), (QStringList{f.inputs[1], f.inputs[0]}));
        QTest::keyClick(f.form->ListView1, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(listEntries(*f.form), f.inputs);
        QTest::keyClick(f.form->ListView1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.env.dialogs.shown.size(), 1);
        QCOMPARE(f.env.dialogs.shown[0].kind, ShownDialog::OpenFiles);
        QTest::keyClick(f.form->ListView1, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(f.form->isHidden());
    }

    // Help: the manual (the README beside a program run from its build
    // folder, the manual page otherwise) and a box about the program.
    void help() {
        MenuFixture f;
        f.trigger("mnuManual");
        QCOMPARE(f.env.shell.openedUrls, QStringList{"man:varrowby(1)"});
        f.trigger("mnuAbout");
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.env.dialogs.messages()[0].startsWith(QStringLiteral("Varrowby ") +
                                                       programVersion()));
        QVERIFY(f.env.dialogs.messages()[0].contains(QStringLiteral("man varrowby")));
    }
};

VARROWBY_GUI_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
