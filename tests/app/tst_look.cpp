/*
 * Checks how the window looks and how its pointer behaves. Synthetic mouse moves must leave the
 * expected pointer values, and the focus ring must follow the focused control. A wait pointer that
 * has been set must survive mouse moves. The window's colours are checked both without and with a
 * skin file, which is written under the program folder before the form is made. When the skin file
 * is unreadable, one error report is expected and start-up must still finish.
 */
#include "app/focus_ring.h"
#include "filelist/file_list_view.h"
#include "support/fake_platform.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Sends a move with no button held at a local point, 3,3 inside the control by default, directly
// to the control without moving the real cursor.
void moveOver(QWidget* control, QPoint at = {3, 3}) {
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// The colour a skinned window and its frames are expected to take.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

class TestLook : public QObject {
    Q_OBJECT
  private slots:
    void handOverButtonsArrowElsewhere() {
        TestPlatform env;
        auto form = env.makeForm();
        form->show();
        moveOver(form->PushButton3);
        QCOMPARE(form->pointer().value(), 99);
        // Moving over the client area's own background sets the value back to 0.
        moveOver(form->ClientArea, QPoint(533, 5));  // the window's own background
        QCOMPARE(form->pointer().value(), 0);
        moveOver(form->PushButton8);  // inside a frame
        QCOMPARE(form->pointer().value(), 99);
        // The same holds for a frame's own background.
        moveOver(form->Frame1, QPoint(505, 100));
        QCOMPARE(form->pointer().value(), 0);
        moveOver(form->PushButton1);
        moveOver(form->Text2);
        moveOver(form->ProgressBar1);
        QCOMPARE(form->pointer().value(), 99);  // these two leave it alone
        moveOver(form->Option6);
        QCOMPARE(form->pointer().value(), 0);
        // PushButton1 first sets 99, so the 0 that follows comes from the list viewport.
        moveOver(form->PushButton1);
        moveOver(form->ListView1->viewport());
        QCOMPARE(form->pointer().value(), 0);
    }

    // The control with the keyboard focus is ringed, wherever it stands.
    void focusDrawnClearly() {
        TestPlatform env;
        auto form = env.makeForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* ring = form->findChild<FocusRing*>(QStringLiteral("FocusRing"));
        QVERIFY(ring);
        for (QWidget* control : QList<QWidget*>{form->ListView1, form->Option1, form->PushButton2,
                                                form->Text2, form->PushButton8}) {
            control->setFocus();
            // The ring follows focus through events, so the test waits for it.
            QTRY_COMPARE(ring->ringed(), control);
            QVERIFY(ring->isVisible());
            const QRect at(control->mapTo(form->ClientArea, QPoint(0, 0)), control->size());
            // The ring sits 2 pixels outside each edge, e.g. a control at 10,20 sized 100 by 30
            // gets a ring at 8,18 sized 104 by 34.
            QCOMPARE(ring->geometry(), at.adjusted(-2, -2, 2, 2));
        }
    }

    void hourglassStays() {
        TestPlatform env;
        auto form = env.makeForm();
        form->show();
        // A value of 11 is set before the moves; each move would otherwise set its own value.
        form->pointer().set(11);
        for (QWidget* control : QList<QWidget*>{form->PushButton2, form->Frame2, form->Option1,
                                                form->Text1, form->ListView1->viewport()})
            moveOver(control);
        moveOver(form->ClientArea, QPoint(533, 5));
        // The value is still 11 after moving over buttons, frames, options, text boxes and the
        // list.
        QCOMPARE(form->pointer().value(), 11);
        QCOMPARE(form->cursor().shape(), Qt::WaitCursor);
    }

    void withoutSkinTheWindowIsWhite() {
        TestPlatform env;
        auto form = env.makeForm();
        // With no skin file, the window and its frames stay white and no style sheet is applied.
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->Frame1->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->styleSheet(), QString());
    }

    void skinTurnsFramesAndOptionsToButtonFace() {
        TestPlatform env;
        const QByteArray sheet = "QGroupBox { font-style: italic; }";
        // The skin file is read while the form is made, so it must be written first.
        writeFile(env.programFolder() + QStringLiteral("/x/o.cjs"), sheet);
        auto form = env.makeForm();
        QCOMPARE(env.dialogs.errorReports(), QStringList());
        QCOMPARE(form->palette().color(QPalette::Window), buttonFace());
        for (QWidget* control : QList<QWidget*>{form->Frame1, form->Frame2, form->Frame4,
                                                form->Option1, form->Option7})
            QCOMPARE(control->palette().color(QPalette::Window), buttonFace());
        // Buttons stay white, while frames and options take the button face colour.
        for (QWidget* button :
             QList<QWidget*>{form->PushButton1, form->PushButton4, form->PushButton8})
            QCOMPARE(button->palette().color(QPalette::Button), QColor(Qt::white));
        // The file's text becomes the window's style sheet exactly as written.
        QCOMPARE(form->styleSheet(), QString::fromUtf8(sheet));
    }

    void unreadableSkinIsReported() {
        if (runningAsRoot())
            QSKIP("permission bits deny root nothing; the unprivileged run covers this");
        TestPlatform env;
        const QString skin = writeFile(env.programFolder() + QStringLiteral("/x/o.cjs"), "x");
        // Only write permission is left, so the owner cannot read the file.
        QVERIFY(QFile::setPermissions(skin, QFileDevice::WriteOwner));
        auto form = env.makeForm();
        QCOMPARE(env.dialogs.errorReports().size(), 1);
        // The report's text must carry the form-load location with its two carriage returns.
        QVERIFY(env.dialogs.errorReports().front().contains(
            QStringLiteral("in Quillet2021/08/31.Form1.Form_Load at line 100\r\r")));
        // Even though the skin could not be read, the window takes the button face colour, as it
        // does with a skin.
        QCOMPARE(form->palette().color(QPalette::Window), buttonFace());
        QCOMPARE(form->windowTitle(), QStringLiteral("Varrowby"));  // start-up went on
    }
};

// Builds the test program's main function around TestLook.
VARROWBY_GUI_TEST_MAIN(TestLook)
#include "tst_look.moc"
