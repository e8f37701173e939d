/*
 * Tests the Qt-backed settings store and the error trap. `init` runs before every test slot and
 * wipes the INI file for the application, so every slot starts from an empty store. The store
 * tests write through one QtSettingsStore and read through a new one, so the value must reach the
 * file rather than live in the object. The trap test drives numbered steps through an ErrorTrap
 * and checks the text given to a recording reporter.
 */
#include "platform/error_report.h"
#include "platform/settings_store.h"
#include "support/recorders.h"
#include "support/test_main.h"

#include <QSettings>

using namespace varrowby;
using varrowby::test::RecordingReporter;

class TestSettingsStore : public QObject {
    Q_OBJECT
  private slots:
    // Clearing here keeps one test's values out of the next; `kSnapshot` in particular must be
    // absent for the default tests.
    void init() {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, settings::kApplication);
        store.clear();
    }

    // Values that must survive a write and read unchanged, including text that QSettings' INI
    // format treats specially.
    void readsBackWhatWasWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("/home/u/out/");
        // A stored empty string must come back empty, not as the "default" passed when reading.
        QTest::newRow("empty text, not the default") << QString();
        QTest::newRow("blanks kept") << QStringLiteral("  ; ");
        // All Latin-1 codes except zero, built in one string to catch any escaping that loses or
        // alters a character.
        QTest::newRow("every code 1-255") << [] {
            QString all;
            for (int c = 1; c < 256; ++c) all += QChar(c);
            return all;
        }();
        // Text beginning with "@" looks like QSettings' own encoding of a variant, so it must be
        // kept as plain text.
        QTest::newRow("looks like a variant") << QStringLiteral("@ByteArray(x)");
    }
    void readsBackWhatWasWritten() {
        QFETCH(QString, value);
        QtSettingsStore store;
        store.SaveSetting(settings::kApplication, settings::kSection, settings::kText1, value);
        // A fresh store object does the read, so the value has to come from the file.
        QCOMPARE(QtSettingsStore().GetSetting(settings::kApplication, settings::kSection,
                                              settings::kText1, QStringLiteral("default")),
                 value);
    }

    // With the key absent, the default is returned converted to text: booleans become capitalised
    // words and an empty QVariant becomes an empty string.
    void missingKeyGivesDefaultAsText_data() {
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QVariant(QStringLiteral("log")) << QStringLiteral("log");
        QTest::newRow("false") << QVariant(false) << QStringLiteral("False");
        QTest::newRow("true") << QVariant(true) << QStringLiteral("True");
        QTest::newRow("nothing") << QVariant() << QString();
    }
    void missingKeyGivesDefaultAsText() {
        QFETCH(QVariant, defaultValue);
        QFETCH(QString, expected);
        QCOMPARE(QtSettingsStore().GetSetting(settings::kApplication, settings::kSection,
                                              settings::kSnapshot, defaultValue),
                 expected);
    }

    // The application argument chooses the INI file and the section becomes the group prefix of
    // the key.
    void storesUnderApplicationAndSection() {
        QtSettingsStore().SaveSetting(settings::kApplication, settings::kSection,
                                      settings::kExtension, QStringLiteral("txt"));
        // Opened with the literal application name, so the test checks the real file name rather
        // than trusting the constant.
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrimo"));
        QVERIFY(store.fileName().endsWith(QStringLiteral("/Kestrimo.ini")));
        QCOMPARE(store.value(QStringLiteral("Varrowby/Extension")).toString(),
                 QStringLiteral("txt"));
    }

    void errorTrapReportsAndGoesOn() {
        RecordingReporter reporter;
        // The trap's name is the form module prefix followed by the procedure name; it appears
        // after "in" in the report.
        ErrorTrap trap(reporter, kFormModule + QStringLiteral("PushButton8_Click"));
        QStringList done;
        // A step whose body throws RuntimeError returns false and is reported, using the step
        // number as the line number.
        QVERIFY(
            !trap.step(104, [] { throw RuntimeError(70, QStringLiteral("Permission denied")); }));
        // The trap keeps working after a failure: the next step runs its body and returns true.
        QVERIFY(trap.step(106, [&] { done << QStringLiteral("106"); }));
        QCOMPARE(done, QStringList{QStringLiteral("106")});
        // The report holds the error's message, CRLF, the trap's name with the failing step
        // number, two carriage returns and a closing request.
        QCOMPARE(reporter.reports,
                 QStringList{QStringLiteral(
                     "Permission denied\r\nin Quillet2021/08/31.Form1.PushButton8_Click at line "
                     "104\r\rPlease email screenshot of this message to support@example.com")});
    }
};

VARROWBY_CORE_TEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
