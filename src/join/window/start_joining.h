#pragma once

#include "join/window/join_choices.h"
#include "platform/file_list.h"
#include "platform/platform.h"
#include "platform/pointer_setting.h"
#include "platform/stop_request.h"

#include <array>

class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace varrowby {

// The window's parts the join run reads and drives.
struct JoinWindow {
    const Platform& platform;
    QString applicationTitle;
    FileList list;
    QRadioButton& vertical;                   // Option1
    QRadioButton& horizontal;                 // Option2
    QRadioButton& byTime;                     // Option8
    std::array<QRadioButton*, 5> separators;  // Option3 .. Option7
    QLineEdit& customSeparator;               // Text1
    QLineEdit& outputFolder;                  // Text2
    QProgressBar& progress;
    PointerSetting& pointer;
    bool& joinBusy;
    StopRequest& stop;
    const JoinChoices& choices;  // the Join menu's
    QString& lastResult;         // the result of the last join that wrote one
};

// "Start Joining": joins every listed file into "joined.log" (or the name the
// Join menu gives) in the output folder, with the Join menu's choices. The
// window keeps working meanwhile; Escape, "Stop" or closing it stops the join
// with nothing written. The "Done." box offers to open the result or show it
// in its folder.
void PushButton2_Click(JoinWindow& window);

// What the "Done." box's Open and Show in Folder do (also the File menu's).
void openResult(Shell& shell, const QString& path, Dialogs::ResultAction action);

}  // namespace varrowby
