#pragma once

#include "platform/file_list.h"
#include "platform/platform.h"
#include "platform/pointer_setting.h"
#include "platform/stop_request.h"

class QProgressBar;

namespace varrowby {

// The window's parts the adding commands use.
struct FileListWindow {
    const Platform& platform;
    QString applicationTitle;
    FileList list;
    PointerSetting& pointer;
    QProgressBar& progress;  // shows the folder being searched
    QWidget* owner;
    StopRequest& stop;
};

// "Add All Log Files In Folder": the extension as the user typed it, reduced to
// what the "*.ext" pattern needs: blanks around it, a leading "*" and a leading
// "." go ("*.log", ".log" and " log " all give "log"; "*" stays "*").
QString extensionForPattern(const QString& answer);

// "Add Log Files": appends the files chosen in the open-file dialog.
void PushButton1_Click(FileListWindow& window);

// "Add All Log Files In Folder": asks for an extension and a folder, and appends
// every admitted file with that extension in the folder and all folders below.
// Escape stops the search; a stopped search adds nothing.
void PushButton3_Click(FileListWindow& window);

// Files dropped on the list are appended as they are; dropped folders are
// walked like "Add All" with every extension. Always at the bottom; a drop
// whose search was stopped adds nothing.
void dropFilesOnList(FileListWindow& window, const QStringList& paths);

}  // namespace varrowby
