// Form1's menu bar: the laid-out buttons' commands with their shortcuts, and
// the choices the command line's options give (labels, a time window, line
// ends, the result's name, a stamp pattern), kept in the settings store.
#include "app/app_title.h"
#include "app/form1.h"
#include "join/window/start_joining.h"
#include "platform/files/program_files.h"
#include "platform/program_version.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace varrowby {

// Creates an entry whose object name is what updateMenus later looks it up by, gives it the
// shortcut (an empty sequence leaves it without one) and connects triggered to the handler on this
// form; the returned action lets callers make it checkable.
QAction* Form1::addAction(QMenu* menu, const char* name, const QString& text,
                          const QKeySequence& shortcut, void (Form1::*handler)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Called last from buildControls: a vertical layout with zero margins and spacing puts MenuBar1
// above ClientArea, so the bar does not shift the client area's twip positions.
void Form1::buildMenus() {
    MenuBar1 = new QMenuBar(this);
    MenuBar1->setObjectName(QStringLiteral("MenuBar1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar1);
    layout->addWidget(ClientArea);

    QMenu* file = MenuBar1->addMenu(tr("&File"));
    // Shortcuts passed through tr() can be translated; the arrow-key shortcuts under Edit are
    // fixed.
    addAction(file, "mnuAddFiles", tr("Add Log Files…"), QKeySequence(tr("Ctrl+O")),
              &Form1::PushButton1_Click);
    // Entries call the same handlers as the laid-out buttons they stand for, so a button and its
    // entry run the same code.
    addAction(file, "mnuAddAll", tr("Add All…"), {}, &Form1::PushButton3_Click);
    addAction(file, "mnuAddRemote", tr("Add Remote Files…"), {}, &Form1::mnuAddRemote_Click);
    file->addSeparator();
    addAction(file, "mnuOpenResult", tr("Open Result"), QKeySequence(tr("Ctrl+R")),
              &Form1::mnuOpenResult_Click);
    addAction(file, "mnuShowResult", tr("Show Result in Folder"), {}, &Form1::mnuShowResult_Click);
    file->addSeparator();
    addAction(file, "mnuQuit", tr("Quit"), QKeySequence(tr("Ctrl+Q")), &Form1::mnuQuit_Click);

    // The list's commands, as its buttons and keys give them.
    QMenu* edit = MenuBar1->addMenu(tr("&Edit"));
    addAction(edit, "mnuClearList", tr("Clear List"), {}, &Form1::PushButton6_Click);
    addAction(edit, "mnuLoadSamples", tr("Load Sample Files"), {}, &Form1::PushButton7_Click);
    edit->addSeparator();
    addAction(edit, "mnuMoveUp", tr("Move Up"), QKeySequence(Qt::CTRL | Qt::Key_Up),
              &Form1::PushButton4_Click);
    addAction(edit, "mnuMoveDown", tr("Move Down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
              &Form1::PushButton5_Click);

    QMenu* join = MenuBar1->addMenu(tr("&Join"));
    addAction(join, "mnuStart", tr("Start Joining"), QKeySequence(tr("Ctrl+Return")),
              &Form1::PushButton2_Click);
    // Escape is the window's own key (it also stops a search): shown, not bound.
    addAction(join, "mnuStop", tr("Stop") + QStringLiteral("\t") + tr("Esc"), {},
              &Form1::mnuStop_Click);
    join->addSeparator();
    // The direction and the separator: entries that stand for the option
    // buttons and click them, so that both stay in step.
    const auto optionEntries = [this](QMenu* menu, const char* groupName,
                                      const QList<std::pair<const char*, QString>>& entries,
                                      const QList<QRadioButton*>& options) {
        // The group makes the entries exclusive and takes the menu as its parent.
        auto* group = new QActionGroup(menu);
        group->setObjectName(QString::fromLatin1(groupName));
        // Entries and options are paired by index, so both lists must have the same length and
        // order: entry k clicks options[k].
        for (qsizetype k = 0; k < entries.size(); ++k) {
            QAction* entry = menu->addAction(entries[k].second);
            entry->setObjectName(QString::fromLatin1(entries[k].first));
            entry->setCheckable(true);
            group->addAction(entry);
            QRadioButton* option = options[k];
            connect(entry, &QAction::triggered, option, [option] {
                // click() rather than setChecked(), so the option emits clicked as it would for a
                // user's click and its own handlers run; an option that is disabled or already
                // checked is left alone.
                if (option->isEnabled() && !option->isChecked()) option->click();
            });
        }
    };
    optionEntries(join, "mnuDirections",
                  {{"mnuVertical", tr("One File After Another")},
                   {"mnuHorizontal", tr("Files Side by Side")},
                   {"mnuByTime", tr("Entries Merged by Time")}},
                  {Option1, Option2, Option8});
    QMenu* separators = join->addMenu(tr("Separator"));
    separators->setObjectName(QStringLiteral("mnuSeparators"));
    optionEntries(separators, "mnuSeparatorGroup",
                  {{"mnuSeparatorNone", tr("None")},
                   {"mnuSeparatorSpace", tr("Space")},
                   {"mnuSeparatorComma", tr("Comma")},
                   {"mnuSeparatorCustom", tr("Custom, as Typed")},
                   {"mnuSeparatorTab", tr("Tab")}},
                  {Option3, Option4, Option5, Option6, Option7});
    join->addSeparator();
    // Checkable so the entry can show the label choice; updateMenus sets its tick from
    // choices_.label rather than from the click.
    addAction(join, "mnuLabel", tr("Label Each Line With Its File"), {}, &Form1::mnuLabel_Click)
        ->setCheckable(true);
    addAction(join, "mnuTimeWindow", tr("Only Entries Between…"), {}, &Form1::mnuTimeWindow_Click)
        ->setCheckable(true);
    QMenu* lineEnds = join->addMenu(tr("Line Ends"));
    lineEnds->setObjectName(QStringLiteral("mnuLineEnds"));
    auto* lineEndGroup = new QActionGroup(lineEnds);
    // Both entries share one exclusive group, so checking one in updateMenus clears the other.
    for (QAction* choice :
         {addAction(lineEnds, "mnuCrLf", tr("CR LF"), {}, &Form1::mnuLineEndCrLf_Click),
          addAction(lineEnds, "mnuLf", tr("LF"), {}, &Form1::mnuLineEndLf_Click)}) {
        choice->setCheckable(true);
        lineEndGroup->addAction(choice);
    }
    addAction(join, "mnuOutputName", tr("Output File Name…"), {}, &Form1::mnuOutputName_Click);
    addAction(join, "mnuTimePattern", tr("Timestamp Pattern…"), {}, &Form1::mnuTimePattern_Click)
        ->setCheckable(true);
    join->addSeparator();
    addAction(join, "mnuResetChoices", tr("Reset These Choices"), {},
              &Form1::mnuResetChoices_Click);

    QMenu* help = MenuBar1->addMenu(tr("&Help"));
    addAction(help, "mnuManual", tr("Manual"), QKeySequence::HelpContents, &Form1::mnuManual_Click);
    addAction(help, "mnuAbout", tr("About Varrowby"), {}, &Form1::mnuAbout_Click);

    // The window grows by the menu bar; the client area keeps its size.
    setFixedSize(ClientArea->width(), ClientArea->height() + MenuBar1->sizeHint().height());
    // Activating the layout now places ClientArea below the bar before the window is first shown.
    layout->activate();
}

// Refreshes every entry's enabled and checked state from the controls, the join state and
// choices_; it runs after each choice handler through storeChoice and at the end of Form_Load.
void Form1::updateMenus() {
    // Finds an entry by the object name that addAction or optionEntries gave it.
    const auto action = [this](const char* name) {
        return MenuBar1->findChild<QAction*>(QString::fromLatin1(name));
    };
    // Vertical is the fallback whenever neither Option2 nor Option8 is checked.
    const JoinDirection direction = Option2->isChecked()   ? JoinDirection::Horizontal
                                    : Option8->isChecked() ? JoinDirection::ByTime
                                                           : JoinDirection::Vertical;
    // Idle means neither running_ nor JoinBusy is set.
    const bool idle = !running_ && !JoinBusy;
    for (const char* name : {"mnuAddFiles", "mnuAddAll", "mnuStart", "mnuCrLf", "mnuLf",
                             "mnuOutputName", "mnuResetChoices"})
        action(name)->setEnabled(idle);
    // Entries that stand for a control are offered as the control is.
    const QList<std::pair<const char*, QAbstractButton*>> standIns = {
        {"mnuClearList", PushButton6},      {"mnuLoadSamples", PushButton7},
        {"mnuMoveUp", PushButton4},         {"mnuMoveDown", PushButton5},
        {"mnuVertical", Option1},           {"mnuHorizontal", Option2},
        {"mnuByTime", Option8},             {"mnuSeparatorNone", Option3},
        {"mnuSeparatorSpace", Option4},     {"mnuSeparatorComma", Option5},
        {"mnuSeparatorCustom", Option6},    {"mnuSeparatorTab", Option7}};
    for (const auto& [name, control] : standIns) {
        action(name)->setEnabled(idle && control->isEnabled());
        if (auto* option = qobject_cast<QRadioButton*>(control))
            action(name)->setChecked(option->isChecked());
    }
    // This overrides the loop above: Reset also needs at least one choice off its default, meaning
    // a non-empty summary.
    action("mnuResetChoices")->setEnabled(idle && !choices_.summary().isEmpty());
    // Stop is the one entry that is enabled only while not idle.
    action("mnuStop")->setEnabled(!idle);
    action("mnuLabel")->setEnabled(idle && JoinChoices::labelsApply(direction));
    for (const char* name : {"mnuTimeWindow", "mnuTimePattern"})
        action(name)->setEnabled(idle && JoinChoices::timeChoicesApply(direction));
    // The result entries ignore idle and depend only on lastResult_ being set.
    for (const char* name : {"mnuOpenResult", "mnuShowResult"})
        action(name)->setEnabled(!lastResult_.isEmpty());
    action("mnuLabel")->setChecked(choices_.label);
    action("mnuTimeWindow")->setChecked(choices_.timeWindowed());
    action("mnuTimePattern")->setChecked(!choices_.timePattern.isEmpty());
    // Ticks one line-end entry; the exclusive group clears the other one.
    action(choices_.lfLineEnds ? "mnuLf" : "mnuCrLf")->setChecked(true);
    // The choices line follows the same choices_, so it is refreshed together with the menus.
    showChoicesLine();
}

void Form1::mnuOpenResult_Click() {
    ErrorTrap trap(platform_.dialogs, kFormModule + QStringLiteral("mnuOpenResult_Click"));
    // Both result entries call openResult with lastResult_ and differ only in the ResultAction
    // passed.
    trap.step(100, [&] { openResult(platform_.shell, lastResult_, Dialogs::ResultAction::Open); });
}

void Form1::mnuShowResult_Click() {
    ErrorTrap trap(platform_.dialogs, kFormModule + QStringLiteral("mnuShowResult_Click"));
    trap.step(100, [&] {
        openResult(platform_.shell, lastResult_, Dialogs::ResultAction::ShowInFolder);
    });
}

void Form1::mnuStop_Click() {
    // Only sets the escape flag; nothing else happens in this handler.
    stop_.escape = true;
}

// A choice changed: stored at once, and the menus show it.
void Form1::storeChoice(const std::function<void()>& change) {
    // Every choice handler shares this one trap name rather than using its own.
    ErrorTrap trap(platform_.dialogs, kFormModule + QStringLiteral("mnuJoin_Click"));
    trap.step(100, change);
    // Runs after the step, so the ticks and the choices line show whatever state the change left
    // behind.
    updateMenus();
}

void Form1::mnuLabel_Click() {
    storeChoice([this] {
        // Flips the choice (off becomes on, on becomes off), then stores the new value in its
        // settings text form.
        choices_.label = !choices_.label;
        settings_.save(settings::kLabel, settingDefaultText(choices_.label));
    });
}

void Form1::mnuTimeWindow_Click() {
    storeChoice([this] {
        askTimeWindow(platform_.dialogs, tr("Only Entries Between"), choices_, settings_);
    });
}

void Form1::mnuLineEndCrLf_Click() {
    storeChoice([this] {
        // The stored text is "crlf" or "lf", while choices_.lfLineEnds holds the same choice in
        // memory.
        choices_.lfLineEnds = false;
        settings_.save(settings::kLineEnds, QStringLiteral("crlf"));
    });
}

void Form1::mnuLineEndLf_Click() {
    storeChoice([this] {
        choices_.lfLineEnds = true;
        settings_.save(settings::kLineEnds, QStringLiteral("lf"));
    });
}

void Form1::mnuOutputName_Click() {
    storeChoice(
        [this] { askOutputName(platform_.dialogs, tr("Output File Name"), choices_, settings_); });
}

void Form1::mnuTimePattern_Click() {
    storeChoice([this] {
        askTimePattern(platform_.dialogs, tr("Timestamp Pattern"), choices_, settings_);
    });
}

// The README beside a program run from its build folder; the installed
// manual page otherwise.
void Form1::mnuResetChoices_Click() {
    // choices_.reset is given settings_ as well; updateMenus then hides the choices line if the
    // summary comes back empty.
    storeChoice([this] { choices_.reset(settings_); });
}

// The Join menu's choices that differ from their defaults, in one line under
// the progress area: none of them works out of sight.
void Form1::showChoicesLine() {
    // An empty summary hides the row and returns the area to laidOutHeight_.
    const QString summary = choices_.summary();
    const bool shown = !summary.isEmpty();
    // A line too long for its place ends in "…"; its tip shows it whole.
    ChoicesLine->setText(
        ChoicesLine->fontMetrics().elidedText(summary, Qt::ElideRight, ChoicesLine->width()));
    ChoicesLine->setToolTip(summary);
    ChoicesLine->setVisible(shown);
    ResetChoices->setVisible(shown);
    // e.g. 603 pixels, plus kChoicesRowHeight while the row is shown.
    ClientArea->setFixedHeight(laidOutHeight_ + (shown ? kChoicesRowHeight : 0));
    // Refits the window by the same sum as buildMenus, so the window grows and shrinks with the
    // row.
    setFixedSize(ClientArea->width(), ClientArea->height() + MenuBar1->sizeHint().height());
}

void Form1::mnuManual_Click() {
    ErrorTrap trap(platform_.dialogs, kFormModule + QStringLiteral("mnuManual_Click"));
    // The path is built from programFolder outside the trap; inside the step, an existing README
    // file is opened, and otherwise the manual page URL.
    const QString readme =
        QFileInfo(platform_.programFolder + QStringLiteral("/../README.md")).absoluteFilePath();
    trap.step(100, [&] {
        if (QFileInfo(readme).isFile())
            platform_.shell.openFile(readme);
        else
            platform_.shell.openUrl(QStringLiteral("man:varrowby(1)"));
    });
}

void Form1::mnuAbout_Click() {
    // %1 takes programVersion().
    platform_.dialogs.message(
        tr("About Varrowby"),
        tr("Varrowby %1\r\rJoins log or text files into one: one after another, side by "
           "side, or their entries in time order.\r\rThe manual: Help, Manual; in a "
           "terminal, \u201cman varrowby\u201d or \u201cvarrowby --help\u201d.")
            .arg(programVersion()));
}

void Form1::mnuQuit_Click() {
    // The same close() that main's quit signals call, so both routes close the window the same
    // way.
    close();
}

}  // namespace varrowby
