/*
 * Exercises the file list form end to end through a fake platform: buttons, keys, clicks,
 * drag-and-drop and dialog answers go in, and the entries, selection, stored settings and recorded
 * dialogs are checked. ListFixture pairs a TestPlatform with a Form1 and a FileList on its list
 * view. Answers queued on env.dialogs are used in order by each prompt, folder picker or open-file
 * dialog. env.events.onYield runs at each yield of a folder walk, so tests can press keys or
 * buttons mid-search. makeTree builds one directory shape, so the add-all, drop and handed-file
 * tests can compare which names are kept or skipped.
 */
#include "filelist/file_list_view.h"
#include "filelist/handed_files.h"
#include "platform/file_list.h"
#include "platform/qt_dialogs.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QHeaderView>
#include <QDialog>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

using namespace varrowby;
using namespace varrowby::test;

namespace {

// Members are built in declaration order: the platform, then a form from it, then a FileList bound
// to that form's list view.
struct ListFixture {
    TestPlatform env;
    std::unique_ptr<Form1> form = env.makeForm();
    FileList list{*form->ListView1};

    void fill(const QStringList& texts) {
        for (const QString& text : texts) list.AddFileToList(text);
    }
    // Positions are one-based, and 0 stands for no selection, as the "nothing selected" row of
    // moves uses.
    void select(int position) { list.select(position); }
    int selected() const { return list.selectedPosition(); }
    // Finds a button by object name, so moves can pick PushButton4 or PushButton5 from its data.
    QPushButton* PushButton(int n) const {
        return form->findChild<QPushButton*>(QStringLiteral("PushButton%1").arg(n));
    }

    // Drags data onto the list; true when the list would take it. Only an
    // accepted enter makes the list the target of the moves and the drop.
    bool dragEnter(QMimeData* data, QPoint at = {5, 5}) {
        form->show();  // drag events reach only a visible list
        // Offers both copy and move, so the list's choice of action is visible in the drop.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form->ListView1->viewport(), &enter);
        return enter.isAccepted();
    }
    // Drags data over the list and drops it at `at`; true when the list took it as a copy.
    bool drop(QMimeData* data, QPoint at = {5, 5}) {
        // A refused enter ends the drag here, with no move or drop sent.
        if (!dragEnter(data, at)) return false;
        QWidget* viewport = form->ListView1->viewport();
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // A drop taken as a move, or a refused move, counts as not taken.
        return move.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
    // Paths become local file URLs; onlyLocalFilesAccepted shows that plain text and web URLs are
    // refused at the enter.
    bool dropPaths(const QStringList& paths, QPoint at = {5, 5}) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        return drop(&data, at);
    }
};

// A small tree: D/a.log, D/x/b.log, D/y/z/c.log and files the rules keep out.
QString makeTree(const QTemporaryDir& dir) {
    const QString d = dir.filePath(QStringLiteral("D"));
    writeFile(d + QStringLiteral("/a.log"), "a");
    writeFile(d + QStringLiteral("/notes.txt"), "t");
    writeFile(d + QStringLiteral("/~temp.log"), "~");
    writeFile(d + QStringLiteral("/.hidden.log"), "h");  // attribute word 34
    writeFile(d + QStringLiteral("/.kept.log"), "k");    // 35 once read-only
    // Owner-read only makes .kept.log read-only; add-all results then include it while .hidden.log
    // stays out.
    QFile::setPermissions(d + QStringLiteral("/.kept.log"), QFileDevice::ReadOwner);
    writeFile(d + QStringLiteral("/x/b.log"), "b");
    writeFile(d + QStringLiteral("/y/z/c.log"), "c");
    // Lies inside .git/objects and appears in none of the expected listings.
    writeFile(d + QStringLiteral("/.git/objects/o.log"), "o");
    return d;
}

}  // namespace

class TestFileList : public QObject {
    Q_OBJECT
  private slots:
    // PushButton4 moves the selected entry up and PushButton5 down; for example, selecting 2 and
    // moving up gives B A C with the selection on 1. At either end, or with nothing selected,
    // order and selection stay as they were.
    void moves_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("up from the middle") << true << 2 << QStringList{"B", "A", "C"} << 1;
        QTest::newRow("down from the middle") << false << 2 << QStringList{"A", "C", "B"} << 3;
        QTest::newRow("up from the bottom") << true << 3 << QStringList{"A", "C", "B"} << 2;
        QTest::newRow("up at the top") << true << 1 << QStringList{"A", "B", "C"} << 1;
        QTest::newRow("down at the bottom") << false << 3 << QStringList{"A", "B", "C"} << 3;
        QTest::newRow("nothing selected") << true << 0 << QStringList{"A", "B", "C"} << 0;
    }
    void moves() {
        QFETCH(bool, up);
        QFETCH(int, selected);
        QFETCH(QStringList, expected);
        QFETCH(int, selectedAfter);
        ListFixture f;
        f.form->show();
        f.fill({"A", "B", "C"});
        f.select(selected);
        f.PushButton(up ? 4 : 5)->click();
        QCOMPARE(listEntries(*f.form), expected);
        QCOMPARE(f.selected(), selectedAfter);
        // After a move, focus is back on the list, unless no widget in the application has focus.
        if (selected != 0) QVERIFY(f.form->ListView1->hasFocus() || !QApplication::focusWidget());
        // No row shows a box, not even the refused moves at the ends.
        QCOMPARE(f.env.dialogs.shown.size(), 0);
    }

    void removeAndClear() {
        ListFixture f;
        f.fill({"A", "B", "C", "D"});
        f.select(2);
        // Delete still removes the selected B even with Shift and Ctrl held.
        QTest::keyClick(f.form->ListView1, Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(listEntries(*f.form), (QStringList{"A", "C", "D"}));
        // The key still reaches the list (its own handling moves nothing here).
        f.select(3);
        const QRect blank(0, f.form->ListView1->viewport()->height() - 3, 5, 2);
        // A double-click in the blank strip near the bottom removes the selected entry 3, D.
        QTest::mouseDClick(f.form->ListView1->viewport(), Qt::LeftButton, {}, blank.center());
        QCOMPARE(listEntries(*f.form), (QStringList{"A", "C"}));
        // PushButton6 empties the list.
        f.form->PushButton6->click();
        QCOMPARE(listEntries(*f.form), QStringList());
        // On an empty list all of them do nothing, without a message.
        f.form->PushButton4->click();
        f.form->PushButton5->click();
        QTest::keyClick(f.form->ListView1, Qt::Key_Delete);
        f.form->PushButton6->click();
        QCOMPARE(f.env.dialogs.shown.size(), 0);
    }

    // A double-click on the blank area below the entries removes the entry
    // selected before its first click, which clears the selection.
    void doubleClickOnTheBlankArea() {
        ListFixture f;
        f.fill({"A", "B", "C"});
        f.form->show();
        f.select(2);
        const QPoint blank(5, f.form->ListView1->viewport()->height() - 3);
        QTest::mouseClick(f.form->ListView1->viewport(), Qt::LeftButton, {}, blank);
        QTest::mouseDClick(f.form->ListView1->viewport(), Qt::LeftButton, {}, blank);
        QCOMPARE(listEntries(*f.form), (QStringList{"A", "C"}));
    }

    // The program's texts break their lines with CR: the real boxes show them
    // as line breaks (the "Add All" prompt, the "Done." box).
    void boxesBreakLinesAtCarriageReturns() {
        // Uses the real QtDialogs rather than the fake, so the text is read from a live modal box.
        QtDialogs dialogs;
        QString shown;
        // The zero-delay timer fires once inputBox's modal loop runs; it reads the label named
        // "prompt" and rejects the box so inputBox returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (auto* prompt = box ? box->findChild<QLabel*>(QStringLiteral("prompt")) : nullptr)
                shown = prompt->text();
            if (box) box->reject();
        });
        dialogs.inputBox(QStringLiteral("First line\r\rSecond line\r\nThird"),
                         QStringLiteral("Title"), QString());
        // "\r\r" gives two line breaks, and "\r\n" gives one, not two.
        QCOMPARE(shown, QStringLiteral("First line\n\nSecond line\nThird"));
    }

    // The list's tip appears beside the pointer.
    void tipBesideThePointer() {
        ListFixture f;
        f.form->show();
        // The tip's place is compared with on-screen geometry, so the window must be exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QWidget* viewport = f.form->ListView1->viewport();
        const QPoint at(40, 60);
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        // The list's tip text is compared after HTML escaping, so markup characters in it still
        // match.
        QVERIFY(QToolTip::text().contains(f.form->ListView1->toolTip().toHtmlEscaped()));
        QWidget* tip = nullptr;
        // QTipLabel is Qt's own class for the tooltip window; the visible one is taken.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
        QVERIFY(tip);
        const QPoint pointer = viewport->mapToGlobal(at);
        // The tip's top-left corner must lie within 64 pixels, in Manhattan distance, of the
        // pointer.
        QVERIFY2((tip->geometry().topLeft() - pointer).manhattanLength() < 64,
                 qPrintable(QStringLiteral("tip at %1,%2, pointer at %3,%4")
                                .arg(tip->x())
                                .arg(tip->y())
                                .arg(pointer.x())
                                .arg(pointer.y())));
        QToolTip::hideText();
    }

    void nothingChangesUnderTheHourglass() {
        ListFixture f;
        f.fill({"A", "B", "C"});
        f.select(2);
        // 11 is the pointer value recorded during a folder walk in addAllInFolder. While it is
        // set, up, down, Delete, double-click and clear all leave the list as it is.
        f.form->pointer().set(11);
        f.form->PushButton4->click();
        f.form->PushButton5->click();
        QTest::keyClick(f.form->ListView1, Qt::Key_Delete);
        QTest::mouseDClick(f.form->ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        f.form->PushButton6->click();
        QCOMPARE(listEntries(*f.form), (QStringList{"A", "B", "C"}));
    }

    // The divider at the right of the heading widens the column; the list then
    // scrolls sideways to bring the rest of a long path into view. Too long
    // for its column, a path gives up its middle, so that its name shows.
    void wideningTheColumnRevealsLongNames() {
        ListFixture f;
        // A path of over 70 characters, long enough to be elided in a 400-pixel column.
        const QString deep =
            QStringLiteral("/srv/") + QString(60, u'd') + QStringLiteral("/x/a.log");
        f.fill({deep});
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QTreeWidget* list = f.form->ListView1;
        QHeaderView* header = list->header();
        QCOMPARE(list->columnWidth(0), 400);
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
        // The scroll range before widening, which must grow afterwards.
        const int scrollBefore = list->horizontalScrollBar()->maximum();
        // Taken just right of the divider's line, where the heading is empty.
        const int divider = header->sectionViewportPosition(0) + header->sectionSize(0) + 2;
        QWidget* handle = header->viewport();
        // A press on the divider, then 20 moves of 20 pixels each with the left button held: 400
        // pixels in all.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(divider, 5));
        for (int x = divider + 20; x <= divider + 400; x += 20) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), handle->mapToGlobal(QPointF(x, 5)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(handle, &move);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(divider + 400, 5));
        QCoreApplication::processEvents();  // the scroll range follows the header's length
        // Only more than 700 is required, though the drag covers 400 pixels beyond the starting
        // 400.
        QVERIFY2(list->columnWidth(0) > 700, qPrintable(QString::number(list->columnWidth(0))));
        QVERIFY(list->horizontalScrollBar()->maximum() > scrollBefore);
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        // At the far end of the scroll range, the entry starts left of the viewport, so the list
        // has scrolled sideways.
        QVERIFY(list->visualItemRect(list->topLevelItem(0)).left() < 0);
    }

    void neverSortedDuplicatesAllowed() {
        ListFixture f;
        // The duplicate "/b.log" is kept, and a click on the heading does not sort the list.
        f.fill({"/b.log", "/a.log", "/b.log"});
        QTest::mouseClick(f.form->ListView1->header()->viewport(), Qt::LeftButton, {},
                          QPoint(10, 5));
        QCOMPARE(listEntries(*f.form), (QStringList{"/b.log", "/a.log", "/b.log"}));
        QVERIFY(f.list.IsFileInList(QStringLiteral("/a.log")));
        // IsFileInList matches case-sensitively.
        QVERIFY(!f.list.IsFileInList(QStringLiteral("/A.log")));
    }

    // A single path comes back as it is. Several in one folder come back as the folder, then each
    // name after a NUL: "/var/logs", c.log, a.log and b.txt give /var/logs/c.log and the rest, in
    // that order. In the root the folder is "/". A leading NUL means an empty folder, so the full
    // paths follow.
    void openFileDialog_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("cancel") << "" << QStringList();
        QTest::newRow("one file") << "/var/log/app one.log" << QStringList{"/var/log/app one.log"};
        QTest::newRow("three files")
            << QStringLiteral("/var/logs%1c.log%1a.log%1b.txt").arg(QChar(0))
            << QStringList{"/var/logs/c.log", "/var/logs/a.log", "/var/logs/b.txt"};
        QTest::newRow("in the root")
            << QStringLiteral("/%1a.log%1b.log").arg(QChar(0)) << QStringList{"/a.log", "/b.log"};
        QTest::newRow("two folders") << QStringLiteral("%1/var/log/a.log%1/srv/b.log").arg(QChar(0))
                                     << QStringList{"/var/log/a.log", "/srv/b.log"};
    }
    void openFileDialog() {
        QFETCH(QString, result);
        QFETCH(QStringList, added);
        ListFixture f;
        f.fill({"/first.log"});
        // One queued answer for each of the two clicks.
        f.env.dialogs.openFileAnswers << [result] { return result; } << [result] { return result; };
        f.form->PushButton1->click();
        QCOMPARE(listEntries(*f.form), QStringList{"/first.log"} + added);
        f.form->PushButton1->click();  // the same choice again stands twice
        QCOMPARE(listEntries(*f.form), QStringList{"/first.log"} + added + added);
        // The first dialog shown carries the open-file title.
        QCOMPARE(f.env.dialogs.shown.front().title,
                 QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
        QCOMPARE(f.env.dialogs.lastOpenFilesFilter,
                 QStringLiteral("Log Files (*.log);;All Files (*)"));
        QCOMPARE(f.env.dialogs.messages(), QStringList());
    }

    void tooManyFilesAddsNothing() {
        ListFixture f;
        // The thrown RuntimeError is turned into the message below, and nothing is added.
        f.env.dialogs.openFileAnswers << []() -> QString {
            throw RuntimeError(errors::OpenFileResultTooLong, QStringLiteral("too long"));
        };
        f.form->PushButton1->click();
        QCOMPARE(listEntries(*f.form), QStringList());
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{"You've selected too many files to add.\r\rPlease try adding via the "
                             "\"Add All\" button."});
        QCOMPARE(f.env.dialogs.shown.back().title, QStringLiteral("Varrowby"));
    }

    // Builds the open-file result text in the same forms that openFileDialog_data feeds back:
    // empty, a lone path, folder then names, or a leading NUL then full paths.
    void openFileResultForm() {
        QCOMPARE(openFileResultText({}), QString());
        QCOMPARE(openFileResultText({"/d/a.log"}), QStringLiteral("/d/a.log"));
        QCOMPARE(openFileResultText({"/d/a.log", "/d/b.log"}),
                 QStringLiteral("/d%1a.log%1b.log").arg(QChar(0)));
        QCOMPARE(openFileResultText({"/d/a.log", "/e/b.log", "/d/c.log"}),
                 QStringLiteral("%1/d/a.log%1/e/b.log%1/d/c.log").arg(QChar(0)));
        // "/d", then names of 10 characters each after a separator: 2 + 11 n characters.
        QStringList many;
        // Each name "f%05d.log" is 10 characters, so 2727 names give 2 + 11 × 2727 = 29999
        // characters, which passes. All 2728 would give 30010 characters, which throws.
        for (int i = 0; i < 2728; ++i)
            many << QStringLiteral("/d/f%1.log").arg(i, 5, 10, QLatin1Char('0'));
        QCOMPARE(openFileResultText(many.mid(1)).size(), 29999);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, openFileResultText(many));
    }

    // "varrowby --window FILE..." hands files to the window: the first entries,
    // in that order, a folder searched as a dropped one is; the remembered
    // open-file folder follows the last pick.
    void filesHandedToTheWindow() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        const QString second = writeFile(dir.filePath(QStringLiteral("second.log")), "2");
        const QString first = writeFile(dir.filePath(QStringLiteral("first.txt")), "1");
        // Names go in as bytes (encodeName); the folder D/y is walked down to its one log file.
        f.form->addHandedFiles(readHandedFiles(
            {QFile::encodeName(second), QFile::encodeName(first), QFile::encodeName(d) + "/y"}));
        // Handed order is kept, and first.txt is listed despite its extension.
        QCOMPARE(listEntries(*f.form), (QStringList{second, first, d + "/y/z/c.log"}));
        QCOMPARE(f.env.dialogs.shown.size(), 0);
    }

    // Names are taken as bytes: one the window cannot open (not text here, or
    // missing) is named in one box, the others listed; a name that looks like
    // an option is a file; a file on another machine is listed as named.
    void handedNamesTheWindowCannotOpen() {
        ListFixture f;
        QTemporaryDir dir;
        // The name's last byte is not valid text here, so the message shows it as U+FFFD.
        writeRawName(dir.path(), "caf\xe9.log", "latin-1 name\n");
        writeRawName(dir.path(), "-reverse", "a file named like an option\n");
        const QString ok = writeFile(dir.filePath(QStringLiteral("ok.log")), "ok\n");
        const QString wasCurrent = QDir::currentPath();
        // The guard restores the current folder even when a check below returns early.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(wasCurrent); });
        // Relative names are resolved against the temporary folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        f.form->addHandedFiles(readHandedFiles({"ok.log", "caf\xe9.log", "-reverse", "gone.log",
                                                "web1:/var/log/syslog", "web1:/var/log/syslog*"}));
        // ok.log becomes absolute, "-reverse" is taken as a file, and the remote name stays as
        // given. The remote pattern, the bad name and the missing file are left out.
        QCOMPARE(listEntries(*f.form), (QStringList{ok, dir.filePath(QStringLiteral("-reverse")),
                                                    QStringLiteral("web1:/var/log/syslog")}));
        // One box lists every failure, each on its own line, in the order handed.
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{"These files could not be listed:\ncaf\ufffd.log: the name is not "
                             "valid text here\ngone.log: No such file or directory\n"
                             "web1:/var/log/syslog*: a pattern on another machine (File, Add "
                             "Remote Files… expands one)"});
    }

    void openFileDialogRemembersTheFolder() {
        ListFixture f;
        // The second answer is empty, which cancels and adds nothing.
        f.env.dialogs.openFileAnswers << [] { return QStringLiteral("/var/log/auth.log.1"); }
                                      << [] { return QString(); };
        f.form->PushButton1->click();
        f.form->PushButton1->click();
        QCOMPARE(f.env.dialogs.shown[0].text, QString());  // the first time: where it opens
        // The second dialog opens in the folder of the first pick, here /var/log.
        QCOMPARE(f.env.dialogs.shown[1].text, QStringLiteral("/var/log"));
        QCOMPARE(listEntries(*f.form), QStringList{"/var/log/auth.log.1"});
    }

    void addAllInFolder() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        f.fill({"/earlier.log"});
        // Answers for the extension prompt and the folder picker, used in that order.
        f.env.dialogs.inputAnswers << QStringLiteral("log");
        f.env.dialogs.folderAnswers << d;
        QStringList pointers;
        // Records the pointer value at each yield and clicks clear, which the walk refuses.
        f.env.events.onYield = [&] {
            pointers << QString::number(f.form->pointer().value());
            f.form->PushButton6->click();  // refused while the walk runs
        };
        f.form->PushButton3->click();
        // /earlier.log survives the refused clear. notes.txt has the wrong extension; ~temp.log,
        // .hidden.log and the .git file stay out as well.
        QCOMPARE(listEntries(*f.form), (QStringList{"/earlier.log", d + "/.kept.log", d + "/a.log",
                                                    d + "/x/b.log", d + "/y/z/c.log"}));
        QVERIFY(!pointers.isEmpty());
        QCOMPARE(pointers.count(QStringLiteral("11")), pointers.size());
        // The pointer returns to 0 once the walk ends.
        QCOMPARE(f.form->pointer().value(), 0);
        const ShownDialog prompt = f.env.dialogs.shown[0];
        QCOMPARE(prompt.kind, ShownDialog::InputBox);
        QCOMPARE(prompt.text,
                 QStringLiteral("Enter file extension to load:\r\r(* for all files, txt for all "
                                "txt files, doc for all doc files, etc.)"));
        QCOMPARE(prompt.title, QStringLiteral("Varrowby"));
        // With nothing stored yet, the prompt offers "log".
        QCOMPARE(f.env.dialogs.lastInputDefault, QStringLiteral("log"));
        QCOMPARE(f.env.dialogs.shown[1].title, QStringLiteral("Please select folder:"));
        // With no folder stored, the picker gets an empty starting folder.
        QCOMPARE(f.env.dialogs.shown[1].text, QString());
        QCOMPARE(f.env.dialogs.messages(), QStringList());
    }

    // "*" takes every extension, hidden files included, but not "~" names nor
    // hidden files of attribute word 34; the next run offers what was used last.
    void addAllRemembersAndStar() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        f.env.dialogs.inputAnswers << QStringLiteral("*") << QStringLiteral("txt");
        f.env.dialogs.folderAnswers << d << d + QStringLiteral("/x");
        f.form->PushButton3->click();
        // "*" adds notes.txt and .kept.log, but ~temp.log, .hidden.log and the .git file still
        // stay out.
        QCOMPARE(listEntries(*f.form),
                 (QStringList{d + "/.kept.log", d + "/a.log", d + "/notes.txt", d + "/x/b.log",
                              d + "/y/z/c.log"}));
        QCOMPARE(f.env.stored(settings::kExtension), QStringLiteral("*"));
        QCOMPARE(f.env.stored(settings::kLastFolder), d);
        // Clears, then runs again with "txt" below D/x, which holds only b.log.
        f.form->PushButton6->click();
        f.form->PushButton3->click();
        QCOMPARE(f.env.dialogs.lastInputDefault, QStringLiteral("*"));
        QCOMPARE(f.env.dialogs.texts(ShownDialog::BrowseFolder).back(), d);  // the picker's start
        QCOMPARE(listEntries(*f.form), QStringList());                       // no txt below x
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{"No *.txt files were found in " + d + "/x."});
        // The last folder is stored even when nothing was found.
        QCOMPARE(f.env.stored(settings::kLastFolder), d + QStringLiteral("/x"));
    }

    // The extension is taken as people type it; what they typed is stored.
    void addAllExtensionForms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");  // as the nothing-found message names it
        // A leading dot or "*." is dropped and blanks are trimmed; case is kept, and "*.*" stays
        // whole.
        QTest::newRow("bare") << "log"
                              << "*.log";
        QTest::newRow("dot") << ".log"
                             << "*.log";
        QTest::newRow("star dot") << "*.log"
                                  << "*.log";
        QTest::newRow("blanks") << " log "
                                << "*.log";
        QTest::newRow("other case") << "LOG"
                                    << "*.LOG";
        QTest::newRow("star dot star") << "*.*"
                                       << "*.*";
    }
    void addAllExtensionForms() {
        QFETCH(QString, typed);
        QFETCH(QString, pattern);
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        f.env.dialogs.inputAnswers << typed << typed;
        f.env.dialogs.folderAnswers << d + QStringLiteral("/x") << d + QStringLiteral("/y/z");
        f.form->PushButton3->click();
        // Every form finds b.log, including "LOG" and "*.*", so the matching ignores case even
        // though the message keeps it.
        QCOMPARE(listEntries(*f.form), QStringList{d + "/x/b.log"});
        // The text is stored as typed, blanks and all.
        QCOMPARE(f.env.stored(settings::kExtension), typed);
        QCOMPARE(f.env.dialogs.messages(), QStringList());
        // With c.log gone, D/y/z holds no matching file, so the second run reports the pattern it
        // searched.
        QFile::remove(d + QStringLiteral("/y/z/c.log"));
        f.form->PushButton3->click();
        QCOMPARE(f.env.dialogs.messages(),
                 QStringList{"No " + pattern + " files were found in " + d + "/y/z."});
        QCOMPARE(f.env.dialogs.shown.back().title, QStringLiteral("Varrowby"));
    }

    void addAllShowsTheSearchAndStopsOnEscape() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        f.fill({"/earlier.log"});
        f.env.dialogs.inputAnswers << QStringLiteral("log") << QStringLiteral("log");
        f.env.dialogs.folderAnswers << d << d;
        f.form->show();
        QStringList texts;
        bool pressEscape = true;
        f.env.events.onYield = [&] {
            texts << f.form->ProgressBar1->text();
            // The Escape goes to PushButton3 at each yield while pressEscape holds.
            if (pressEscape) QTest::keyClick(f.form->PushButton3, Qt::Key_Escape);
        };
        f.form->PushButton3->click();
        // The first yield already shows the folder being searched.
        QCOMPARE(texts.value(0), QStringLiteral("Searching: ") + d);
        QCOMPARE(listEntries(*f.form), QStringList{"/earlier.log"});  // nothing from the walk
        QCOMPARE(f.env.dialogs.messages(), QStringList());            // nor a nothing-found box
        QCOMPARE(f.form->ProgressBar1->text(), QStringLiteral("Stopped; nothing was added."));
        // The pointer is restored after a stopped walk too.
        QCOMPARE(f.form->pointer().value(), 0);
        // The Escape belonged to that walk: the next one runs to its end.
        pressEscape = false;
        f.form->PushButton3->click();
        // /earlier.log plus the four log files of the tree.
        QCOMPARE(listEntries(*f.form).size(), 5);
        // A finished walk puts the progress text back to "Progress Bar".
        QCOMPARE(f.form->ProgressBar1->text(), QStringLiteral("Progress Bar"));
    }

    // While a search runs, "Start Joining" reads "Stop" and a click on it stops
    // the search: nothing added, and the progress area says so.
    void stopButtonDuringASearch() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        f.env.dialogs.inputAnswers << QStringLiteral("log");
        f.env.dialogs.folderAnswers << d;
        QString caption;
        f.env.events.onYield = [&] {
            // Keeps the caption seen at the first yield; the button is clicked at every yield.
            if (caption.isEmpty()) caption = f.form->PushButton2->text();
            f.form->PushButton2->click();
        };
        f.form->PushButton3->click();
        QCOMPARE(caption, QStringLiteral("Stop"));
        QCOMPARE(listEntries(*f.form), QStringList());
        // The stop leaves JoinBusy false and gives the button its caption back.
        QVERIFY(!f.form->JoinBusy);
        QCOMPARE(f.form->PushButton2->text(), QStringLiteral("Start Joining"));
        QCOMPARE(f.form->ProgressBar1->text(), QStringLiteral("Stopped; nothing was added."));
        QCOMPARE(f.env.dialogs.shown.size(), 2);  // the prompt and the picker, no other box
    }

    void droppedFolderStopsOnEscape() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        // Escape at each yield throws away the whole drop, including D/a.log, which was dropped
        // beside the folder.
        f.env.events.onYield = [&] { QTest::keyClick(f.form->ListView1, Qt::Key_Escape); };
        // The drop is still taken as a copy, though nothing ends up listed.
        QVERIFY(f.dropPaths({dir.filePath(QStringLiteral("D/a.log")), d}));
        QCOMPARE(listEntries(*f.form), QStringList());
    }

    void addAllCancelled() {
        ListFixture f;
        // An empty answer cancels the prompt; the second run answers "txt" but has no folder
        // answer queued.
        f.env.dialogs.inputAnswers << QString() << QStringLiteral("txt");
        f.form->PushButton3->click();  // cancel at the prompt
        QVERIFY(!f.env.isStored(settings::kExtension));
        f.form->PushButton3->click();  // cancel at the picker
        // The extension is stored before the picker, so it stays after the picker is cancelled.
        QCOMPARE(f.env.stored(settings::kExtension), QStringLiteral("txt"));
        QVERIFY(!f.env.isStored(settings::kLastFolder));
        QCOMPARE(listEntries(*f.form), QStringList());
        // The pointer is back to 0 after either cancel.
        QCOMPARE(f.form->pointer().value(), 0);
    }

    void addAllReportsFailingSteps() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        // Both setting writes fail; each produces its own error report, and the command goes on.
        f.env.settings.failingWriteKeys = {settings::kExtension, settings::kLastFolder};
        f.env.dialogs.inputAnswers << QStringLiteral("log");
        f.env.dialogs.folderAnswers << d + QStringLiteral("/x");
        f.form->PushButton3->click();
        const QString tail =
            QStringLiteral("\r\rPlease email screenshot of this message to support@example.com");
        QCOMPARE(
            f.env.dialogs.errorReports(),
            (QStringList{
                "Permission denied\r\nin Quillet2021/08/31.Form1.PushButton3_Click at line 104" +
                    tail,
                "Permission denied\r\nin Quillet2021/08/31.Form1.PushButton3_Click at line 334" +
                    tail}));
        // Despite both failed writes, the search below D/x still adds b.log.
        QCOMPARE(listEntries(*f.form), QStringList{d + "/x/b.log"});  // the command went on
    }

    void droppedFilesAppendedAsTheyAre() {
        ListFixture f;
        QTemporaryDir dir;
        f.fill({"/top.log", "/second.log"});
        const QStringList dropped = {writeFile(dir.filePath(QStringLiteral("~notes.log")), "n"),
                                     writeFile(dir.filePath(QStringLiteral(".hidden")), "h"),
                                     writeFile(dir.filePath(QStringLiteral("b.txt")), "b")};
        // The modification time is taken before the drop, to show the drop leaves the file
        // untouched.
        const QDateTime before = QFileInfo(dropped[0]).lastModified();
        QVERIFY(f.dropPaths(
            dropped + QStringList{dir.filePath(QStringLiteral("gone.log"))},
            f.form->ListView1->visualItemRect(f.form->ListView1->topLevelItem(0)).center()));
        // Dropped files go to the end even when dropped on the first entry, with no extension, "~"
        // or hidden-name rule; the missing gone.log is left out.
        QCOMPARE(listEntries(*f.form), QStringList({"/top.log", "/second.log"}) + dropped);
        QCOMPARE(readFile(dropped[0]), QByteArray("n"));
        QCOMPARE(QFileInfo(dropped[0]).lastModified(), before);
        // Neither the missing file nor anything else brings up a box.
        QCOMPARE(f.env.dialogs.shown.size(), 0);
    }

    void droppedFoldersWalked() {
        ListFixture f;
        QTemporaryDir dir;
        const QString d = makeTree(dir);
        const QString empty = dir.filePath(QStringLiteral("empty"));
        QDir().mkpath(empty);
        const QString other =
            writeFile(dir.filePath(QStringLiteral("B/z.log")), "z").section('/', 0, -2);
        QVERIFY(f.dropPaths({d, empty, other}));
        // Dropped folders are walked with every extension, so notes.txt is in; the empty folder
        // adds nothing.
        QCOMPARE(listEntries(*f.form),
                 (QStringList{d + "/.kept.log", d + "/a.log", d + "/notes.txt", d + "/x/b.log",
                              d + "/y/z/c.log", other + "/z.log"}));
    }

    void onlyLocalFilesAccepted() {
        ListFixture f;
        QMimeData text;
        text.setText(QStringLiteral("/etc/passwd"));
        // Plain text is refused at the enter, even when it names a path.
        QVERIFY(!f.dragEnter(&text));
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.com/a.log"))});
        // A web URL is refused too; only local files are taken.
        QVERIFY(!f.dragEnter(&web));
        QCOMPARE(listEntries(*f.form), QStringList());
    }
};

VARROWBY_GUI_TEST_MAIN(TestFileList)
#include "tst_file_list.moc"
