#pragma once

#include "platform/file_list.h"
#include "platform/platform.h"
#include "platform/pointer_setting.h"

#include <functional>

namespace varrowby {

// The window's parts the adding commands use.
struct FileListWindow {
    const Platform& platform;
    QString applicationTitle;
    FileList list;
    PointerSetting& pointer;
    QWidget* owner;
    std::function<bool()> closing;
};

// "Add Log Files": appends the files chosen in the open-file dialog.
void PushButton1_Click(FileListWindow& window);

// "Add All Log Files In Folder": asks for an extension and a folder, and appends
// every admitted file with that extension in the folder and all folders below.
void PushButton3_Click(FileListWindow& window);

// Files dropped on the list are appended as they are; dropped folders are
// walked like "Add All" with every extension. Always at the bottom.
void dropFilesOnList(FileListWindow& window, const QStringList& paths);

}  // namespace varrowby
