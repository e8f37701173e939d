#pragma once

#include "filelist/handed_files.h"
#include "join/window/join_choices.h"
#include "join/window/separator_controls.h"
#include "platform/platform.h"
#include "platform/pointer_setting.h"
#include "platform/stop_request.h"

#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QMenuBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QKeySequence;
class QMenu;
class QRadioButton;

namespace varrowby {

class DragReorder;
class FileListView;
class PointerFeedback;
struct FileListWindow;

// The program's one window. Its controls carry the names the rest of the
// program and the tests know them by; each handler hands its work to the
// feature folder that owns it.
class Form1 : public QWidget {
    Q_OBJECT
  public:
    // Builds the controls and runs the start-up sequence.
    explicit Form1(const Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // Files handed to the program ("varrowby --window FILE..."): added in that
    // order, a folder searched as a dropped one is; one box names those that
    // could not be listed.
    void addHandedFiles(const HandedFiles& handed);

    const QString& applicationTitle() const { return applicationTitle_; }
    PointerSetting& pointer() { return pointer_; }
    DragReorder& dragReorder() { return *dragReorder_; }
    // True once the window was closed; long commands stop at their next yield.
    bool isClosing() const { return stop_.closing; }

    // True exactly while a join runs; a second "Start Joining" then does nothing.
    bool JoinBusy = false;

    // The menu bar above the laid-out controls, which stand in the client
    // area below it at their places.
    QMenuBar* MenuBar1 = nullptr;
    QWidget* ClientArea = nullptr;

    // Controls (twips / 15 = pixels).
    FileListView* ListView1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton8 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;  // merge by time
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // Under the progress area while a Join menu choice differs from its
    // default: the choices, and a button that sets them all back.
    QLabel* ChoicesLine = nullptr;
    QPushButton* ResetChoices = nullptr;
    // The direction and the separator each form one exclusive group, as their frames show.
    QButtonGroup* directionGroup = nullptr;
    QButtonGroup* separatorGroup = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape stops the long command under way (a folder walk, a join).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void setTabOrder();
    void buildMenus();
    QAction* addAction(QMenu* menu, const char* name, const QString& text,
                       const QKeySequence& shortcut, void (Form1::*handler)());
    // Enables and checks the menu entries as the direction, the choices and a
    // running command allow.
    void updateMenus();
    void connectHandlers();
    void setUpPointerFeedback();
    void showRunningCommands();
    void clearStopNote();

    // Start-up and shutdown.
    void Form_Load();
    void SetApplicationTitle();
    void MaybeOpenWebSite();
    QString GetDesktopFolder();

    // The file list and the ways of filling it.
    FileListWindow fileListWindow();
    void PushButton1_Click();
    void PushButton3_Click();
    void mnuAddRemote_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void ListView1_KeyDelete();
    void ListView1_DblClick();
    void ListView1_OLEDragDrop(const QStringList& paths);
    void PushButton7_Click();

    // The menus' own commands.
    void mnuOpenResult_Click();
    void mnuShowResult_Click();
    void mnuStop_Click();
    void mnuLabel_Click();
    void mnuTimeWindow_Click();
    void mnuLineEndCrLf_Click();
    void mnuLineEndLf_Click();
    void mnuOutputName_Click();
    void mnuTimePattern_Click();
    void mnuManual_Click();
    void mnuAbout_Click();
    void mnuQuit_Click();
    void mnuResetChoices_Click();
    void storeChoice(const std::function<void()>& change);
    void showChoicesLine();

    // Join options, output folder and the join itself.
    SeparatorControls separatorControls() const;
    void Option1_Click();
    void Option2_Click();
    void Option8_Click();
    void PushButton2_Click();
    void PushButton8_Click();

    // Text box handlers: every change is stored at once.
    void Text1_Change();
    void Text2_Change();
    void storeTextBox(const QString& key, const QString& text, const QString& procedure);

    static constexpr int kChoicesRowHeight = 32;
    int laidOutHeight_ = 0;  // the client area without the choices line

    const Platform platform_;
    ProgramSettings settings_;
    PointerSetting pointer_;
    QString applicationTitle_;
    StopRequest stop_;
    JoinChoices choices_;
    QString lastResult_;  // what the last join wrote, for Open Result and Show Result in Folder
    std::optional<LongCommand> running_;  // the long command under way, which "Stop" ends
    bool stopNoteShown_ = false;          // the progress area says what a stop left
    std::unique_ptr<DragReorder> dragReorder_;
    std::unique_ptr<PointerFeedback> pointerFeedback_;
    QSet<QString> failingTextBoxKeys_;  // reported once until a write works again
};

}  // namespace varrowby
