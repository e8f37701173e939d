#pragma once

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
};

// "Start Joining": joins every listed file into "joined.log" in the output folder.
// The window keeps working meanwhile; Escape or closing it stops the join with
// nothing written.
void PushButton2_Click(JoinWindow& window);

}  // namespace varrowby
