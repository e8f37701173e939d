// The window in each of its languages: every text fits its control, every
// dialog fits a 1024 x 768 screen, and no English is left where a
// translation is shipped.
#include "app/picture_button.h"
#include "app/translations.h"
#include "filelist/file_list_view.h"
#include "join/stamps/time_bound.h"
#include "platform/file_list.h"
#include "platform/qt_dialogs.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Each row is one locale, and a test that takes these rows runs once per language.
void addLanguages() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
}

// The width a control's text needs, beside what the control draws around it.
int neededWidth(QWidget* control) {
    // A picture button needs its caption's bounding rectangle, drawn with the button's own flags
    // and font. To this is added whatever the button keeps outside its caption area.
    if (auto* picture = qobject_cast<PictureButton*>(control)) {
        const QRect area = picture->captionArea();
        return QFontMetrics(picture->captionFont())
            .boundingRect(area, PictureButton::kCaptionFlags, picture->text())
            .width() + control->width() - area.width();
    }
    // A radio button needs its indicator, the gap after it, and its text.
    if (auto* option = qobject_cast<QRadioButton*>(control))
        return option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
               option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
               option->fontMetrics().horizontalAdvance(option->text());
    // A push button needs its text plus the style's button margin on each side.
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->fontMetrics().horizontalAdvance(button->text()) +
               2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
    // Any other control needs 0, so it always passes the check.
    return 0;
}

// The window's files with a stamp warning of each kind, and a time window
// that leaves an entry out.
struct WarnedJoin {
    TestPlatform env;
    QTemporaryDir folder;
    // Members are built in order, so env and folder exist before the form is made, and the form is
    // destroyed before either of them.
    std::unique_ptr<Form1> form = env.makeForm();

    WarnedJoin() {
        form->Text2->setText(folder.path());
        // Each file carries a different kind of stamp. The test later expects every file name, the
        // far date, the count " 2 " and "+05:30" to appear in what the join tells.
        const QStringList logs = {
            writeFile(folder.filePath("zone.log"), "2026-12-13 10:15:30 IST a\n"),
            writeFile(folder.filePath("slashes.log"), "05/11/2026 10:00:00 b\n"),
            writeFile(folder.filePath("dots.log"), "05.11.2026 10:00:00 c\n"),
            writeFile(folder.filePath("far.log"), "2031-11-14 10:00:00 d\n"),
            writeFile(folder.filePath("plain.log"), "no stamp\n"),
            writeFile(folder.filePath("yy.log"), "26/11/13 10:00:00 g\n"),
            writeFile(folder.filePath("two.log"), "Nov 13 12:42:55 h: 2026-11-13T07:12:55Z e\n"
                                                  "Nov 13 12:42:57 h: 2026-11-13T07:12:57Z f\n")};
        FileList(*form->ListView1).AddFilesToList(logs);
        form->Option8->click();
    }
    // The name must match an action's object name in the menu bar.
    void trigger(const char* name) {
        form->MenuBar1->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    // Every dialog the window's commands show, with the answers that bring
    // each prompt back with its reason.
    void showEveryDialog() {
        // Month 13 is not a date, so the time-window prompt is shown again.
        env.dialogs.timeWindowAnswers << std::pair{QStringLiteral("2026-13-01"), QString()};
        trigger("mnuTimeWindow");
        // A name holding a slash.
        env.dialogs.inputAnswers << QStringLiteral("a/b");
        trigger("mnuOutputName");
        env.dialogs.inputAnswers << QStringLiteral("%Q");
        trigger("mnuTimePattern");
        // The second time-window answer is a real date, and it leaves an entry outside the window.
        env.dialogs.timeWindowAnswers << std::pair{QStringLiteral("2026-11-06"), QString()};
        trigger("mnuTimeWindow");
        form->PushButton2->click();  // the Done box, with every warning
        trigger("mnuAbout");
        trigger("mnuLoadSamples");
        env.dialogs.folderAnswers << folder.path();
        form->PushButton3->click();  // the extension prompt, then "no files found"
        form->PushButton6->click();
        form->PushButton2->click();  // "No files added."
    }
};

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
  private slots:
    void textsFitTheirControls_data() { addLanguages(); }
    void textsFitTheirControls() {
        QFETCH(QLocale, locale);
        // The translation stays in effect for the whole test.
        const Translations translations(locale);
        TestPlatform env;
        auto form = env.makeForm();
        // Every widget under the client area is checked, however deeply it is nested.
        for (QWidget* control : form->ClientArea->findChildren<QWidget*>()) {
            const int needed = neededWidth(control);
            QVERIFY2(needed <= control->width(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(control->objectName())
                                    .arg(needed)
                                    .arg(control->width())));
        }
    }

    // Each dialog, shown by the real dialogs with the texts the window gives
    // it, fits the screen.
    void dialogsFitTheScreen_data() { addLanguages(); }
    void dialogsFitTheScreen() {
        QFETCH(QLocale, locale);
        const Translations translations(locale);
        WarnedJoin join;
        join.showEveryDialog();
        // The test requires at least 10 dialogs, so that showEveryDialog actually reached them.
        QVERIFY(join.env.dialogs.shown.size() >= 10);
        QtDialogs real;
        for (const ShownDialog& shown : join.env.dialogs.shown) {
            QSize size;
            // The zero-delay timer fires inside the modal dialog's own event loop. It records the
            // frame size there and rejects the dialog, so the blocking call below returns.
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                size = dialog->frameGeometry().size();
                qobject_cast<QDialog*>(dialog)->reject();
            });
            // These receive askTimeWindow's answers and are not used afterwards.
            QString since, until;
            switch (shown.kind) {
                case ShownDialog::Message: real.resultMessage(shown.title, shown.text); break;
                case ShownDialog::Question: real.askYesNo(shown.title, shown.text); break;
                case ShownDialog::InputBox: real.inputBox(shown.text, shown.title, {}); break;
                case ShownDialog::TimeWindow:
                    real.askTimeWindow(shown.title, shown.text, since, until);
                    break;
                // Other kinds of dialog are skipped without any size check.
                default: continue;
            }
            // An empty size means the timer found no dialog to measure.
            QVERIFY2(!size.isEmpty() && size.width() <= 1024 && size.height() <= 768,
                     qPrintable(QStringLiteral("%1x%2: %3")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(shown.text.left(60))));
        }
    }

    // Where a translation is shipped, no English sentence is left in what a
    // join tells, and the help names the words the date reader takes.
    void noEnglishLeft_data() {
        // English has no row here, since it is the language being looked for.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("dayWords");
        QTest::newRow("German") << QLocale(QLocale::German) << QStringList{"jetzt", "heute", "gestern"};
        QTest::newRow("French") << QLocale(QLocale::French)
                                << QStringList{"maintenant", "aujourd’hui", "hier"};
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish) << QStringList{"ahora", "hoy", "ayer"};
    }
    void noEnglishLeft() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, dayWords);
        const Translations translations(locale);
        QVERIFY(translations.loaded());
        WarnedJoin join;
        join.showEveryDialog();
        const QStringList english = {
            "read as", "told apart", "not known", "more than a year", "if this is wrong",
            "Timestamp Pattern", "timestamps were", "was created", "Stamps read",
            "time window", "is not a date", "file name", "directive", "Varrowby %1",
            "local stamps"};
        const QString told = join.env.dialogs.messages().join(QLatin1Char('\n'));
        // Each warning's file name or value must appear in what the join told.
        for (const QString& warned :
             {"zone.log", "slashes.log", "dots.log", "2031-11-14", "plain.log", " 2 ", "+05:30",
              "yy.log"})
            QVERIFY2(told.contains(warned), qPrintable(told));
        for (const ShownDialog& shown : join.env.dialogs.shown)
            for (const QString& phrase : english)
                QVERIFY2(!shown.text.contains(phrase), qPrintable(shown.text));
        // The first time-window prompt must list the day words separated by commas.
        QVERIFY(join.env.dialogs.texts(ShownDialog::TimeWindow)[0].contains(dayWords.join(", ")));
        // The date reader takes the words in both languages.
        const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
        QCOMPARE(parseTimeBound(dayWords[2], now), parseTimeBound(QStringLiteral("yesterday"), now));
        // The upper-cased word must give the same bound as "today", so the reader ignores case.
        QCOMPARE(parseTimeBound(dayWords[1].toUpper(), now), parseTimeBound(QStringLiteral("today"), now));
    }
};

// Builds the test program's main function around TestLanguages.
VARROWBY_GUI_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
