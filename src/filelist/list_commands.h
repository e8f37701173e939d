#pragma once

#include "platform/error_report.h"
#include "platform/file_list.h"
#include "platform/pointer_setting.h"

namespace varrowby {

// The commands that take entries out of the list or move them. Each does
// nothing while the window shows the hourglass (a join or a folder walk runs).

// Delete key or double-click: removes the selected entry, without a question.
void RemoveSelectedEntry(FileList& list, const PointerSetting& pointer);
// "Move Up" / "Move Down": the selected entry trades places with its neighbour
// and stays selected; at the top (bottom) the list only takes the focus.
void MoveEntryUp(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter);
void MoveEntryDown(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter);
// "Clear List": removes every entry, without a question.
void ClearFileList(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter);

}  // namespace varrowby
