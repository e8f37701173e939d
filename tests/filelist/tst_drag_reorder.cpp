/*
 * Tests drag-to-reorder in the file list by sending mouse events to the list's viewport and then
 * checking the entry order, the selection, the drag state and the pointer shape. DragFixture shows
 * a form from the fake platform, fills it through FileList, and turns one-based list positions
 * into viewport points, so each press, move and release lands on the centre of an entry. A test is
 * a press, a run of moves and usually a release, after which texts() reads the entries back. The
 * scrolling cases also set the fake platform's mouse position before the move, and whether the
 * list scrolls depends on that position, not on the event's point.
 */
#include "filelist/drag_reorder.h"
#include "filelist/file_list_view.h"
#include "platform/file_list.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <QPushButton>
#include <QScrollBar>

using namespace varrowby;
using namespace varrowby::test;

namespace {

struct DragFixture {
    TestPlatform env;
    std::unique_ptr<Form1> form;
    // The assignment inside this initializer creates the form before the FileList binds to its
    // list view. It relies on form being declared, and so initialized, before list.
    FileList list{*(form = env.makeForm())->ListView1};

    // The form is shown before entries are added, so that at() gets real on-screen rectangles.
    explicit DragFixture(const QStringList& texts) {
        form->show();
        for (const QString& text : texts) list.AddFileToList(text);
    }
    QWidget* viewport() const { return form->ListView1->viewport(); }
    // Positions are one-based: at(1) is the centre of topLevelItem(0).
    QPoint at(int position) const {
        return form->ListView1->visualItemRect(form->ListView1->topLevelItem(position - 1))
            .center();
    }
    // The event's global point is mapped from the viewport point, and sendEvent delivers it at
    // once, so the list has handled it when send returns.
    void send(QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, where, viewport()->mapToGlobal(where), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void press(int position) {
        send(QEvent::MouseButtonPress, at(position), Qt::LeftButton, Qt::LeftButton);
    }
    // Moves hold the left button by default; passing Qt::NoButton imitates a move after a release
    // that the list never saw.
    void moveTo(int position, Qt::MouseButtons held = Qt::LeftButton) {
        send(QEvent::MouseMove, at(position), Qt::NoButton, held);
    }
    void release(int position) {
        send(QEvent::MouseButtonRelease, at(position), Qt::LeftButton, Qt::NoButton);
    }
    QStringList texts() const { return listEntries(*form); }
    // Takes the row under a point near the viewport's top-left corner and makes it one-based, so a
    // result of 20 means topLevelItem(19) is the first visible entry.
    int topVisible() const { return form->ListView1->indexAt(QPoint(5, 2)).row() + 1; }
};

}  // namespace

class TestDragReorder : public QObject {
    Q_OBJECT
  private slots:
    // Each move onto another entry trades it with the dragged one: A B C D becomes A C B D, then A
    // C D B, and the selection follows B to 4. A move over B itself changes nothing.
    void dragAcrossEntries() {
        DragFixture f({"A", "B", "C", "D"});
        f.press(2);
        f.moveTo(2);  // still on the dragged entry
        f.moveTo(3);
        f.moveTo(4);
        f.release(4);
        QCOMPARE(f.texts(), (QStringList{"A", "C", "D", "B"}));
        QCOMPARE(f.list.selectedPosition(), 4);
        QVERIFY(!f.form->dragReorder().ListMouseDown);
    }

    // A release swallowed by a box that opened mid-drag: the next move without a
    // button ends the drag instead of trading entries under a hovering pointer.
    void lostReleaseEndsTheDrag() {
        // The move to 3 trades B and C; the buttonless moves after it trade nothing, end the drag
        // and restore the arrow pointer.
        DragFixture f({"A", "B", "C", "D"});
        f.press(2);
        f.moveTo(3);
        f.moveTo(4, Qt::NoButton);
        f.moveTo(1, Qt::NoButton);
        QCOMPARE(f.texts(), (QStringList{"A", "C", "B", "D"}));
        QVERIFY(!f.form->dragReorder().ListMouseDown);
        QCOMPARE(f.form->ListView1->cursor().shape(), Qt::ArrowCursor);
    }

    // One move from 4 to 1 swaps those two entries and leaves B and C where they are.
    void jumpTradesDirectly() {
        DragFixture f({"A", "B", "C", "D"});
        f.press(4);
        f.moveTo(1);
        f.release(1);
        QCOMPARE(f.texts(), (QStringList{"D", "B", "C", "A"}));
        QCOMPARE(f.list.selectedPosition(), 1);
    }

    void nothingWithoutAButtonOrOnEqualTexts() {
        DragFixture f({"A", "B", "A", "C"});
        f.press(1);
        f.release(1);
        f.moveTo(2, Qt::NoButton);
        f.moveTo(4, Qt::NoButton);
        QCOMPARE(f.texts(), (QStringList{"A", "B", "A", "C"}));
        // Entry 3 carries the same text "A" as the pressed entry 1.
        f.press(1);
        f.moveTo(3);  // the same path
        QCOMPARE(f.texts(), (QStringList{"A", "B", "A", "C"}));
    }

    void entryThatLeftTheListDragsNothing() {
        DragFixture f({"A", "B", "C"});
        f.press(2);
        f.release(2);
        QTest::keyClick(f.form->ListView1, Qt::Key_Delete);  // B leaves the list
        // Three pixels above the viewport's bottom edge, below the last of the two remaining
        // entries.
        const QPoint blank(5, f.viewport()->height() - 3);
        f.send(QEvent::MouseButtonPress, blank, Qt::LeftButton, Qt::LeftButton);
        f.moveTo(1);
        f.moveTo(2);
        QCOMPARE(f.texts(), (QStringList{"A", "C"}));
    }

    // Each pair sits on either side of a row where the outcome changes. With the fake mouse at row
    // 304, a drag onto the top visible entry scrolls up one entry, and at 305 it does not. At 364
    // a drag onto the bottom entry does not scroll, and at 365 it scrolls down one.
    void scrollsNearTheScreenEdges_data() {
        QTest::addColumn<int>("screenRow");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("topShift");
        QTest::newRow("304 up") << 304 << true << -1;
        QTest::newRow("305 up") << 305 << true << 0;
        QTest::newRow("364 down") << 364 << false << 0;
        QTest::newRow("365 down") << 365 << false << 1;
    }
    void scrollsNearTheScreenEdges() {
        QFETCH(int, screenRow);
        QFETCH(bool, up);
        QFETCH(int, topShift);
        QStringList texts;
        for (int i = 1; i <= 40; ++i) texts << QStringLiteral("/logs/%1.log").arg(i);
        DragFixture f(texts);
        // Putting topLevelItem(19) at the top makes 20 the first visible position and leaves
        // entries above and below for scrolling.
        f.form->ListView1->scrollToItem(f.form->ListView1->topLevelItem(19),
                                        QAbstractItemView::PositionAtTop);
        const int top = f.topVisible();
        QCOMPARE(top, 20);
        int bottom = top;  // the last entry shown whole
        // bottom is one-based, so topLevelItem(bottom) is the entry after it; the loop stops once
        // that next entry no longer fits wholly.
        while (f.viewport()->rect().contains(
            f.form->ListView1->visualItemRect(f.form->ListView1->topLevelItem(bottom))))
            ++bottom;
        // Drag onto the first (last) visible entry, from the one next to it.
        const int target = up ? top : bottom;
        f.press(up ? target + 1 : target - 1);
        // Only the fake platform's mouse is placed on the screen row; the move event itself still
        // lands on the target's centre.
        f.env.mouse.position = QPoint(100, screenRow);
        f.moveTo(target);
        // The trade happens in every row, scrolled or not, so the selection always ends on the
        // target.
        QCOMPARE(f.list.selectedPosition(), target);
        QCOMPARE(f.topVisible(), top + topShift);
    }

    // With no drag picture, a press switches to DragMoveCursor and a release restores the arrow.
    void dragPointer() {
        DragFixture plain({"A", "B"});
        plain.press(1);
        QCOMPARE(plain.form->ListView1->cursor().shape(), Qt::DragMoveCursor);
        plain.release(1);
        QCOMPARE(plain.form->ListView1->cursor().shape(), Qt::ArrowCursor);

        TestPlatform env;
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        // A fresh platform with drag.ico saved in its program folder; the press then gives a
        // bitmap pointer instead of DragMoveCursor.
        QVERIFY(picture.save(env.programFolder() + QStringLiteral("/drag.ico"), "ICO"));
        auto form = env.makeForm();
        form->show();
        FileList(*form->ListView1).AddFileToList(QStringLiteral("A"));
        const QPoint first =
            form->ListView1->visualItemRect(form->ListView1->topLevelItem(0)).center();
        QTest::mousePress(form->ListView1->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(form->ListView1->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseRelease(form->ListView1->viewport(), Qt::LeftButton, {}, first);
    }
};

VARROWBY_GUI_TEST_MAIN(TestDragReorder)
#include "tst_drag_reorder.moc"
