/*
 * Builds the window and routes its controls to the feature code. The constructor runs in a fixed
 * order: controls, then the drag reorderer (which needs ListView1 and a drag pointer from the
 * program folder), pointer feedback, the stop hooks, centring, signal connections and finally
 * Form_Load. Most handlers clear any stop note, wrap ListView1 in a fresh FileList or bundle the
 * window's parts into a FileListWindow or JoinWindow, and call the free function of the same name.
 * stop_ is shared by every long command: its started and ended callbacks swap the "Start Joining"
 * caption, while Escape, the Stop caption and closing set its flags.
 */
#include "app/form1.h"

#include "app/app_title.h"
#include "app/artwork.h"
#include "app/pointer_feedback.h"
#include "filelist/add_commands.h"
#include "filelist/drag_reorder.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/remote_commands.h"
#include "join/window/start_joining.h"
#include "join/window/output_folder.h"
#include "platform/files/program_files.h"
#include "platform/progress_text.h"
#include "samples/add_samples.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace varrowby {

// CustomizeWindowHint with only these hints gives a window with no maximize button.
Form1::Form1(const Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      settings_(platform.settings),
      pointer_(*this) {
    // Must run first: every later step uses ListView1, the buttons or the progress bar.
    buildControls();
    dragReorder_ = std::make_unique<DragReorder>(
        FileList(*ListView1), pointer_, platform_.mouse,
        dragPointerFrom(programFile(platform_.programFolder, QStringLiteral("drag.ico"))));
    setUpPointerFeedback();
    showRunningCommands();
    // Centres the window on the primary screen's available area; with no primary screen, the
    // window stays where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connectHandlers();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::connectHandlers() {
    // The file list and its commands.
    connect(PushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(PushButton5, &QPushButton::clicked, this, &Form1::PushButton5_Click);
    connect(PushButton6, &QPushButton::clicked, this, &Form1::PushButton6_Click);
    connect(ListView1, &FileListView::deletePressed, this, &Form1::ListView1_KeyDelete);
    connect(ListView1, &FileListView::doubleClickedAnywhere, this, &Form1::ListView1_DblClick);
    // Reordering by hand.
    connect(ListView1, &QTreeWidget::itemPressed, this, [this] { dragReorder_->itemClick(); });
    connect(ListView1, &FileListView::mouseDown, this, [this] { dragReorder_->mouseDown(); });
    connect(ListView1, &FileListView::pointerMoved, this,
            [this](QPoint at, Qt::MouseButtons held) { dragReorder_->pointerMove(at, held); });
    connect(ListView1, &FileListView::mouseUp, this, [this] { dragReorder_->mouseUp(); });
    // The ways of adding files.
    connect(PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(PushButton3, &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(PushButton7, &QPushButton::clicked, this, &Form1::PushButton7_Click);
    connect(ListView1, &FileListView::filesDropped, this, &Form1::ListView1_OLEDragDrop);
    // The join, its options and its output folder. The direction handlers run
    // when their option becomes selected, by mouse or keyboard.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option2_Click();
    });
    connect(Option8, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option8_Click();
    });
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(PushButton8, &QPushButton::clicked, this, &Form1::PushButton8_Click);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(ResetChoices, &QPushButton::clicked, this, &Form1::mnuResetChoices_Click);
    // The menu's stand-ins for the separator options follow them.
    connect(separatorGroup, &QButtonGroup::buttonToggled, this, [this] { updateMenus(); });
}

void Form1::setUpPointerFeedback() {
    // Buttons show a hand pointer and the other listed controls an arrow, both through pointer_.
    pointerFeedback_ = std::make_unique<PointerFeedback>(pointer_);
    for (QWidget* button : {PushButton1, PushButton2, PushButton3, PushButton4, PushButton5,
                            PushButton6, PushButton7, PushButton8, ResetChoices})
        pointerFeedback_->showHandOver(button);
    const QList<QWidget*> arrowControls = {ClientArea, Frame1,  Frame2,  Frame4,  Option1,
                                           Option2,    Option3, Option4, Option5, Option6,
                                           Option7,    Option8, Text1};
    for (QWidget* control : arrowControls) pointerFeedback_->showArrowOver(control);
}

// While a join or a folder search runs, "Start Joining" reads "Stop" and
// stops it as Escape does; after a stop the progress area says what it left,
// until the next command.
void Form1::showRunningCommands() {
    // running_ is what PushButton2_Click checks to decide whether its click means Stop. The stop
    // note is cleared before the caption changes, so a new command never shows the previous one's
    // note.
    stop_.started = [this](LongCommand command) {
        clearStopNote();
        running_ = command;
        PushButton2->setText(tr("Stop"));
        updateMenus();
    };
    // A command that finished normally leaves the progress area alone. Only a stopped one resets
    // the bar to 0 and writes what was left undone; stopNoteShown_ lets clearStopNote restore the
    // idle text later.
    stop_.ended = [this](LongCommand command, bool stopped) {
        running_.reset();
        PushButton2->setText(tr("Start Joining"));
        updateMenus();
        if (!stopped) return;
        ProgressBar1->setValue(0);
        ProgressBar1->setFormat(command == LongCommand::Join ? tr("Stopped; nothing was written.")
                                                             : tr("Stopped; nothing was added."));
        stopNoteShown_ = true;
    };
}

void Form1::clearStopNote() {
    // With no note shown, the progress text is left untouched.
    if (!stopNoteShown_) return;
    stopNoteShown_ = false;
    ProgressBar1->setFormat(idleProgressText());
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once; every setting was stored when it changed.
    stop_.closing = true;
    event->accept();
    QCoreApplication::quit();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Escape only raises the flag for a running command to see. It is accepted, so the parent
    // never receives it; every other key keeps the default handling.
    if (event->key() == Qt::Key_Escape) {
        stop_.escape = true;
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Built anew for each command, with a fresh FileList wrapper over ListView1 and the window's
// shared pointer_ and stop_.
FileListWindow Form1::fileListWindow() {
    return FileListWindow{
        platform_, applicationTitle_, FileList(*ListView1), pointer_, *ProgressBar1, this, stop_};
}

void Form1::PushButton1_Click() {
    clearStopNote();
    FileListWindow window = fileListWindow();
    varrowby::PushButton1_Click(window);
}

void Form1::PushButton3_Click() {
    clearStopNote();
    FileListWindow window = fileListWindow();
    varrowby::PushButton3_Click(window);
}

void Form1::mnuAddRemote_Click() {
    clearStopNote();
    FileListWindow window = fileListWindow();
    addRemoteFiles(window);
}

void Form1::PushButton4_Click() {
    clearStopNote();
    FileList list(*ListView1);
    // Errors from the move go through the platform's dialogs, and the same holds for the other
    // list buttons.
    MoveEntryUp(list, pointer_, platform_.dialogs);
}

void Form1::PushButton5_Click() {
    clearStopNote();
    FileList list(*ListView1);
    MoveEntryDown(list, pointer_, platform_.dialogs);
}

void Form1::PushButton6_Click() {
    clearStopNote();
    FileList list(*ListView1);
    ClearFileList(list, pointer_, platform_.dialogs);
}

// Unlike the buttons, deleting an entry leaves a stop note in place. A double-click removes the
// selected entry just as the Delete key does.
void Form1::ListView1_KeyDelete() {
    FileList list(*ListView1);
    RemoveSelectedEntry(list, pointer_);
}

void Form1::ListView1_DblClick() {
    ListView1_KeyDelete();
}

void Form1::addHandedFiles(const HandedFiles& handed) {
    // Handed paths take the same route as a drop. All paths that could not be listed are named
    // together in one box, one per line.
    ListView1_OLEDragDrop(handed.paths);
    if (!handed.notListed.isEmpty())
        platform_.dialogs.message(applicationTitle_, tr("These files could not be listed:") +
                                                         QLatin1Char('\n') +
                                                         handed.notListed.join(QLatin1Char('\n')));
}

void Form1::ListView1_OLEDragDrop(const QStringList& paths) {
    FileListWindow window = fileListWindow();
    // Any std::exception from the drop is swallowed; entries added before it stay in the list.
    try {
        dropFilesOnList(window, paths);
    } catch (const std::exception&) {
        // A drop shows nothing; what was added before the failure stays.
    }
}

void Form1::PushButton7_Click() {
    clearStopNote();
    FileList list(*ListView1);
    varrowby::PushButton7_Click(platform_, applicationTitle_, list);
}

SeparatorControls Form1::separatorControls() const {
    // The order is Option3 to Option7 and then Text1, the order setSeparatorControlsEnabled
    // receives them in.
    return {Option3, Option4, Option5, Option6, Option7, Text1};
}

void Form1::Option1_Click() {
    // A vertical join uses no separator, so its controls are disabled; Option2 (horizontal)
    // enables them.
    setSeparatorControlsEnabled(separatorControls(), false);
    updateMenus();
}

void Form1::Option2_Click() {
    setSeparatorControlsEnabled(separatorControls(), true);
    updateMenus();
}

// The merge by time puts whole entries one after another: no separators.
void Form1::Option8_Click() {
    setSeparatorControlsEnabled(separatorControls(), false);
    updateMenus();
}

void Form1::PushButton2_Click() {
    // While a command runs, the button stands for Stop: it raises the same flag as Escape and
    // returns at once.
    if (running_) {  // captioned "Stop"
        stop_.escape = true;
        return;
    }
    // Guards against starting a join while one is already running, for example through a click
    // delivered during the first one.
    if (JoinBusy) return;
    clearStopNote();
    // What cannot change the join is not offered while it runs; the list, Escape
    // and closing the window keep working.
    const QList<QWidget*> frozen = {Option1,     Option2,     Option8,     Option3,     Option4,
                                    Option5,     Option6,     Option7,     Text1,       Text2,
                                    PushButton8, PushButton1, PushButton3, PushButton4, PushButton5,
                                    PushButton6, PushButton7, ResetChoices};
    // Records each control's state so the restore returns it to where it was. Text1, disabled for
    // a vertical join, stays disabled afterwards instead of being turned on.
    QList<bool> wasEnabled;
    for (QWidget* control : frozen) {
        wasEnabled << control->isEnabled();
        control->setEnabled(false);
    }
    // Hands the join the window's JoinBusy, stop_, choices_ and lastResult_ along with the
    // controls it reads its options from.
    JoinWindow window{platform_,
                      applicationTitle_,
                      FileList(*ListView1),
                      *Option1,
                      *Option2,
                      *Option8,
                      {Option3, Option4, Option5, Option6, Option7},
                      *Text1,
                      *Text2,
                      *ProgressBar1,
                      pointer_,
                      JoinBusy,
                      stop_,
                      choices_,
                      lastResult_};
    // Returns only when the join has finished or been stopped; restoring the controls depends on
    // this.
    varrowby::PushButton2_Click(window);
    // Restores the controls by index, so wasEnabled[k] belongs to frozen[k].
    for (qsizetype k = 0; k < frozen.size(); ++k) frozen[k]->setEnabled(wasEnabled[k]);
    updateMenus();
}

void Form1::PushButton8_Click() {
    // Gets Text2 so the chosen folder can go into that box.
    varrowby::PushButton8_Click(platform_.dialogs, settings_, this, *Text2);
}

void Form1::Text1_Change() {
    // The procedure name goes into any error report, together with the module name.
    storeTextBox(settings::kText1, Text1->text(), QStringLiteral("Text1_Change"));
}

void Form1::Text2_Change() {
    storeTextBox(settings::kText2, Text2->text(), QStringLiteral("Text2_Change"));
}

// A store that cannot be written is reported once, not at every keystroke.
void Form1::storeTextBox(const QString& key, const QString& text, const QString& procedure) {
    try {
        settings_.save(key, text);
        // A successful write removes the key from the failing set, so a later failure is reported
        // again.
        failingTextBoxKeys_.remove(key);
    } catch (const RuntimeError& error) {
        // Only the first failure for each key is reported, with the number 100 passed to the
        // report; later keystrokes fail silently until a write works.
        if (!failingTextBoxKeys_.contains(key))
            ErrorTrap(platform_.dialogs, kFormModule + procedure).report(error.description(), 100);
        failingTextBoxKeys_.insert(key);
    }
}

}  // namespace varrowby
