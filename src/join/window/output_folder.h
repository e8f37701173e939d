#pragma once

#include "platform/dialogs.h"
#include "platform/settings_store.h"

class QLineEdit;

namespace varrowby {

// "...": picks the output folder, remembers it under "LastFolderDot" and puts it
// into the folder box with a final "/" (which stores it under "Text2").
void PushButton8_Click(Dialogs& dialogs, ProgramSettings& settings, QWidget* owner,
                       QLineEdit& outputFolder);

}  // namespace varrowby
