#pragma once

#include "platform/file_list.h"
#include "platform/platform.h"

namespace varrowby {

// "Load Sample/Example Files": appends each recorded sample file that still
// exists and is not listed yet, then offers to open the Samples folder.
void PushButton7_Click(const Platform& platform, const QString& applicationTitle, FileList& list);

}  // namespace varrowby
