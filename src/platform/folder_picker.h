#pragma once

#include "platform/dialogs.h"

namespace varrowby {

// Lets the user choose a folder, starting at startFolder when it exists.
// The path has no final "/" except for "/" itself; empty on cancel.
inline QString BrowseForFolder(Dialogs& dialogs, QWidget* owner, const QString& prompt,
                               const QString& startFolder) {
    return dialogs.browseForFolder(owner, prompt, startFolder);
}

}  // namespace varrowby
