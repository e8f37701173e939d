/*
 * Checks what the main window does while it is built and closed: restoring and storing the two
 * text fields, reporting failed steps as error messages while start-up goes on, the random
 * web-site draw, the cut application title, control geometry and fonts, translations, tab order,
 * and that closing stores nothing. Each test makes a fresh TestPlatform and asks it for a form
 * with makeForm. Whatever the test puts into the fake store, shell, random source or failing-key
 * sets beforehand is what the form sees while it is built. Error reports are compared as whole
 * strings, so report() rebuilds their exact text.
 */
#include "app/app_title.h"
#include "app/translations.h"
#include "filelist/file_list_view.h"
#include "support/fake_platform.h"
#include "support/window_test_main.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Builds the full text of an error report raised while loading the form: the description, a CRLF,
// the place naming Form_Load with the given line, then two carriage returns and the closing
// request. Tests compare whole lists of these strings, so any change to the report's wording must
// be made here as well.
QString report(const QString& description, int line) {
    return description + QStringLiteral("\r\nin Quillet2021/08/31.Form1.Form_Load at line ") +
           QString::number(line) +
           QStringLiteral("\r\rPlease email screenshot of this message to support@example.com");
}

}  // namespace

// Start-up tests; every slot builds its own platform and form, so no state carries over between
// them.
class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    // On an empty store, Text1 starts empty and Text2 takes the desktop folder with a slash
    // appended. Both values are written back at once, so the store holds Text1 even as an empty
    // string, which isStored tells apart from a missing key.
    void firstStartOnEmptyStore() {
        TestPlatform env;
        env.shell.desktop = QStringLiteral("/home/ann/Desktop");
        auto form = env.makeForm();
        QCOMPARE(form->Text1->text(), QString());
        QCOMPARE(form->Text2->text(), QStringLiteral("/home/ann/Desktop/"));
        QVERIFY(env.isStored(settings::kText1));
        QCOMPARE(env.stored(settings::kText1), QString());
        QCOMPARE(env.stored(settings::kText2), QStringLiteral("/home/ann/Desktop/"));
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Varrowby"));
        QCOMPARE(form->applicationTitle(), QStringLiteral("Varrowby"));
    }

    void laterStartRestoresBoth() {
        TestPlatform env;
        env.store(settings::kText1, QStringLiteral(" | "));
        env.store(settings::kText2, QStringLiteral("/srv/out"));
        auto form = env.makeForm();
        QCOMPARE(form->Text1->text(), QStringLiteral(" | "));
        QCOMPARE(form->Text2->text(), QStringLiteral("/srv/out"));
    }

    // A stored empty folder counts as a value, not as an absence, so it is not replaced by the
    // desktop default.
    void storedEmptyTextStaysEmpty() {
        TestPlatform env;
        env.store(settings::kText2, QString());
        auto form = env.makeForm();
        QCOMPARE(form->Text2->text(), QString());
        QVERIFY(env.isStored(settings::kText2));
    }

    // Every change writes through at once: the backspace is seen in the store right after the
    // keystroke. Text1 is enabled by hand because the default vertical direction leaves it
    // disabled.
    void everyChangeIsStored() {
        TestPlatform env;
        auto form = env.makeForm();
        form->Text1->setEnabled(true);
        form->Text1->setFocus();
        QTest::keyClicks(form->Text1, QStringLiteral("a;"));
        QCOMPARE(env.stored(settings::kText1), QStringLiteral("a;"));
        QTest::keyClick(form->Text1, Qt::Key_Backspace);
        QCOMPARE(env.stored(settings::kText1), QStringLiteral("a"));
        form->Text2->clear();
        QCOMPARE(env.stored(settings::kText2), QString());
    }

    // A run of failing writes gives one report. The write during restore and the three typed keys
    // together make one report. A successful write ends the run, so the next failure reports again
    // and the list holds the same text twice.
    void failingStoreReportedOncePerStreak() {
        TestPlatform env;
        env.settings.failingWriteKeys = {settings::kText1};
        auto form = env.makeForm();  // restoring Text1 already fails to store it
        form->Text1->setEnabled(true);
        QTest::keyClicks(form->Text1, QStringLiteral("abc"));
        const QString once = QStringLiteral(
            "Permission denied\r\nin Quillet2021/08/31.Form1.Text1_Change at line 100\r\r"
            "Please email screenshot of this message to support@example.com");
        QCOMPARE(env.dialogs.errorReports(), QStringList{once});
        // With no failing keys the next keystroke is stored, which ends the run of failures.
        env.settings.failingWriteKeys.clear();
        QTest::keyClicks(form->Text1, QStringLiteral("d"));
        QCOMPARE(env.stored(settings::kText1), QStringLiteral("abcd"));
        env.settings.failingWriteKeys = {settings::kText1};
        QTest::keyClicks(form->Text1, QStringLiteral("e"));
        QCOMPARE(env.dialogs.errorReports(), (QStringList{once, once}));
    }

    // The rule these rows pin down: a name with no blank stays whole at any length. Otherwise the
    // last word is always dropped, and words keep being dropped while the result has 40 or more
    // characters. For example, the 50-character row loses Iota (45 left, still too long), then
    // Theta (39 left), and stops.
    void applicationTitle_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no blank stays whole") << "Varrowby"
                                              << "Varrowby";
        QTest::newRow("short loses last word") << "Log Joiner Pro"
                                               << "Log Joiner";
        QTest::newRow("exactly 40 still cut") << "Alpha Beta Gamma Delta Epsilon Zeta Eta1"
                                              << "Alpha Beta Gamma Delta Epsilon Zeta";
        QTest::newRow("cut until 40 fit") << "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota"
                                          << "Alpha Beta Gamma Delta Epsilon Zeta Eta";
        QTest::newRow("long word without blank")
            << QString(45, QLatin1Char('x')) << QString(45, QLatin1Char('x'));
    }
    void applicationTitle() {
        QFETCH(QString, product);
        QFETCH(QString, expected);
        // Guards the boundary row: it must really be 40 characters long, or it would not test the
        // cut at exactly 40.
        QCOMPARE(QStringLiteral("Alpha Beta Gamma Delta Epsilon Zeta Eta1").size(), 40);
        QCOMPARE(applicationTitleFor(product), expected);
    }

    // The row names imply the draw is floor(uniform*100)+1 in 1..100, so only values from 0.06 up
    // to just below 0.07 give a seven; the rows sit on both edges of that band.
    void webSiteOpensOnlyOnSeven_data() {
        QTest::addColumn<double>("uniform");
        QTest::addColumn<bool>("opens");
        QTest::newRow("draw 1") << 0.0 << false;
        QTest::newRow("draw 6") << 0.0599 << false;
        QTest::newRow("draw 7 low") << 0.06 << true;
        QTest::newRow("draw 7 high") << 0.0699 << true;
        QTest::newRow("draw 8") << 0.07 << false;
        QTest::newRow("draw 100") << 0.9999 << false;
    }
    void webSiteOpensOnlyOnSeven() {
        QFETCH(double, uniform);
        QFETCH(bool, opens);
        TestPlatform env;
        env.random.value = uniform;
        auto form = env.makeForm();
        // The source must be seeded while the form is built, and opening the site never shows a
        // dialog.
        QVERIFY(env.random.seeded);
        QCOMPARE(env.shell.openedUrls, opens ? QStringList{kWebSiteAddress} : QStringList());
        QVERIFY(env.dialogs.shown.isEmpty());
    }

    // Here both the desktop lookup and opening the site fail. Each failure adds a report, and
    // building goes on past them.
    void failingStepIsReportedAndStartGoesOn() {
        TestPlatform env;
        env.random.value = 0.06;
        env.shell.failToOpenUrl = true;
        env.shell.desktop.clear();
        env.store(settings::kText1, QStringLiteral(","));
        env.store(settings::kText2, QStringLiteral("/srv/out/"));
        auto form = env.makeForm();
        // The desktop default is computed first, so the stored folder is not read.
        QCOMPARE(env.dialogs.errorReports(),
                 (QStringList{report(QStringLiteral("File not found"), 110),
                              report(QStringLiteral("Invalid procedure call or argument"), 146)}));
        // Text1 is still restored from the store despite the earlier failures.
        QCOMPARE(form->Text1->text(), QStringLiteral(","));
        QCOMPARE(form->Text2->text(), QString());
        // The list header still gets its text, which shows the form was set up after the failures.
        QCOMPARE(form->ListView1->headerItem()->text(0), QStringLiteral("Log File(s)"));
    }

    // A failed read of Text1 gives one report and leaves its design-time text. Text2 still gets
    // the fake shell's desktop folder, so the failure does not stop the next step.
    void settingsReadFailureIsReported() {
        TestPlatform env;
        env.settings.failingKeys = {settings::kText1};
        auto form = env.makeForm();
        QCOMPARE(env.dialogs.errorReports(),
                 QStringList{report(QStringLiteral("Permission denied"), 144)});
        QCOMPARE(form->Text1->text(), QStringLiteral("Text1"));  // design-time text stays
        QCOMPARE(form->Text2->text(), QStringLiteral("/home/someone/Desktop/"));
    }

    // Without HAND-M.CUR in the program folder the pointer has no custom picture. The file is
    // written as PNG data under that name, so the form accepts the picture by its content, and no
    // dialog appears either way.
    void handPointerFile() {
        TestPlatform env;
        auto withoutFile = env.makeForm();
        QVERIFY(!withoutFile->pointer().hasCustomPicture());
        QImage hand(32, 32, QImage::Format_ARGB32);
        hand.fill(Qt::red);
        QVERIFY(hand.save(env.programFolder() + QStringLiteral("/HAND-M.CUR"), "PNG"));
        auto withFile = env.makeForm();
        QVERIFY(withFile->pointer().hasCustomPicture());
        QVERIFY(env.dialogs.shown.isEmpty());
    }

    // Places are given in twips and divided by 15 to get pixels, with integer division. For
    // example, ListView1's 120, 120, 6840, 2535 becomes 8, 8, 456, 169.
    void controlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char* name, const char* container, const char* caption, int l, int t,
                      int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                                << QString::fromLatin1(caption) << QRect(l, t, w, h);
        };
        row("ListView1", "ClientArea", "", 120, 120, 6840, 2535);
        row("PushButton4", "ClientArea", "Move Up", 7080, 120, 840, 1200);
        row("PushButton5", "ClientArea", "Move Down", 7080, 1440, 840, 1200);
        row("PushButton1", "ClientArea", "Add Log Files", 120, 2760, 3840, 405);
        row("PushButton3", "ClientArea", "Add All Log Files In Folder", 4080, 2760, 3840, 405);
        row("PushButton6", "ClientArea", "Clear List", 120, 3270, 3840, 405);
        row("PushButton7", "ClientArea", "Load Sample/Example Files", 4080, 3270, 3840, 405);
        row("Frame1", "ClientArea", "Join Direction", 120, 3750, 7800, 3255);
        row("Option1", "Frame1", " Vertically append log files (up and down)", 240, 300, 4695, 255);
        row("Option2", "Frame1", " Horizontally join log files (left and right)", 240, 650, 3735,
            255);
        row("Frame2", "Frame1", "Separating Options", 480, 960, 6855, 2100);
        row("Option3", "Frame2", "No separating character(s)", 240, 300, 2775, 255);
        row("Option4", "Frame2", "Space separating character", 240, 650, 2775, 255);
        row("Option5", "Frame2", "Comma separating character", 240, 1000, 3015, 255);
        row("Option6", "Frame2", "Custom separating character(s):", 240, 1350, 3195, 255);
        row("Text1", "Frame2", "", 3480, 1320, 2655, 330);
        row("Option7", "Frame2", "Tab separating character", 240, 1700, 2595, 255);
        row("Frame4", "ClientArea", "Save Results To This Folder", 120, 7080, 7800, 810);
        row("Text2", "Frame4", "", 240, 300, 6630, 345);
        row("PushButton8", "Frame4", "...", 6960, 300, 600, 345);
        row("PushButton2", "ClientArea", "Start Joining", 120, 8010, 7800, 405);
        row("ProgressBar1", "ClientArea", "", 120, 8530, 7800, 405);
    }
    void controlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        TestPlatform env;
        auto form = env.makeForm();
        // findChild searches recursively, so controls nested in frames are found; their direct
        // parent is checked on the next line.
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(control->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // Only buttons and group boxes have their caption compared, so the empty captions of the
        // list, text fields and progress bar are never checked.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        if (auto* frame = qobject_cast<QGroupBox*>(control)) QCOMPARE(frame->title(), caption);
    }

    // The window has a fixed size (minimum equals maximum, no maximize button), with the menu bar
    // above a 536 by 603 client area. Vertical join with no separator is the default, and the
    // separator controls stay disabled for it.
    void windowAsLaidOut() {
        TestPlatform env;
        auto form = env.makeForm();
        // The laid-out client area, and the menu bar above it.
        QCOMPARE(form->ClientArea->size(), QSize(536, 603));
        QCOMPARE(form->ClientArea->pos(), QPoint(0, form->MenuBar1->height()));
        QCOMPARE(form->size(), QSize(536, 603 + form->MenuBar1->height()));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowIcon().availableSizes().contains(
            QSize(256, 256)));  // the desktop's picture
        QCOMPARE(form->font().family(), QStringLiteral("Arial"));
        QVERIFY(form->font().bold());
        QCOMPARE(form->PushButton2->font().pointSizeF(), 11.25);
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));

        QVERIFY(form->Option1->isChecked());
        QVERIFY(form->Option3->isChecked());
        // The casts give the brace list one element type, since the controls have different widget
        // classes.
        for (QWidget* w :
             {static_cast<QWidget*>(form->Option3), static_cast<QWidget*>(form->Option4),
              static_cast<QWidget*>(form->Option5), static_cast<QWidget*>(form->Option6),
              static_cast<QWidget*>(form->Option7), static_cast<QWidget*>(form->Text1)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(form->Option1->isEnabled() && form->Option2->isEnabled());

        QCOMPARE(form->ListView1->columnCount(), 1);
        QCOMPARE(form->ListView1->headerItem()->text(0), QStringLiteral("Log File(s)"));
        QCOMPARE(form->ListView1->columnWidth(0), 400);
        QVERIFY(!form->ListView1->isSortingEnabled());
        QVERIFY(form->ListView1->toolTip().startsWith(QStringLiteral("Drag and drop files here.")));
        QCOMPARE(form->ProgressBar1->format(), QStringLiteral("Progress Bar"));
        QCOMPARE(form->ProgressBar1->value(), 0);
    }

    // In a German locale the window speaks German (a few texts by their
    // controls); French and Spanish are there too. Without a translator, as in
    // an English locale, every text is the program's own (see above).
    void otherLanguages() {
        {
            // The translator applies only while this object lives. The form built inside the block
            // is German, and the form built after the block is English again.
            const Translations german(QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(german.loaded());
            TestPlatform env;
            auto form = env.makeForm();
            QCOMPARE(form->PushButton2->text(), QStringLiteral("Zusammenführen"));
            QCOMPARE(form->Frame1->title(), QStringLiteral("Art des Zusammenführens"));
            QCOMPARE(form->Option8->text(), QStringLiteral(" Chronologisch zusammenführen"));
            QCOMPARE(form->ListView1->headerItem()->text(0), QStringLiteral("Logdatei(en)"));
            QCOMPARE(form->ProgressBar1->format(), QStringLiteral("Fortschritt"));
            QCOMPARE(form->MenuBar1->actions().first()->text(), QStringLiteral("&Datei"));
        }
        for (const QLocale::Language language : {QLocale::French, QLocale::Spanish})
            QVERIFY(Translations(QLocale(language)).loaded());
        // An English locale loads no translator, so the program's own texts are used.
        QVERIFY(!Translations(QLocale(QLocale::English)).loaded());
        TestPlatform env;
        QCOMPARE(env.makeForm()->PushButton2->text(), QStringLiteral("Start Joining"));
    }

    // Walks the focus chain from ListView1 once around and keeps only widgets that take Tab focus,
    // so frames and the progress bar drop out. Option8 sits after Option2, and ResetChoices comes
    // last.
    void tabOrder() {
        TestPlatform env;
        auto form = env.makeForm();
        // Top to bottom, left to right.
        const QStringList expected = {
            "ListView1", "PushButton4", "PushButton5", "PushButton1", "PushButton3",
            "PushButton6", "PushButton7", "Option1", "Option2", "Option8",
            "Option3", "Option4", "Option5", "Option6", "Text1",
            "Option7", "Text2", "PushButton8", "PushButton2", "ResetChoices"};
        QStringList order;
        QWidget* w = form->ListView1;
        // A do-while records ListView1 itself before the loop test, which stops on returning to
        // it.
        do {
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form->ListView1);
        QCOMPARE(order, expected);
    }

    // The settings file is removed after the form is built, which discards the writes made while
    // restoring. Any key found after close must therefore have been written by closing.
    void closingWritesNothing() {
        TestPlatform env;
        auto form = env.makeForm();
        form->show();
        QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, settings::kApplication)
                          .fileName());
        form->close();
        // isClosing confirms the close actually ran before the store is checked.
        QVERIFY(form->isClosing());
        QVERIFY(!env.isStored(settings::kText1));
        QVERIFY(!env.isStored(settings::kText2));
    }
};

VARROWBY_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
