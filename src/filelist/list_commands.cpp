#include "filelist/list_commands.h"

namespace varrowby {

namespace {

// Both moves insert a copy of the selected entry on the far side of its
// neighbour and then remove the original; `target` is where the copy goes,
// `original` where the original stands afterwards, `moved` where the copy ends.
void moveEntry(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter,
               const QString& procedure, bool up) {
    ErrorTrap trap(reporter, kFormModule + procedure);
    if (pointer.isBusy() || list.count() == 0) return;
    int i = 0;
    trap.step(104, [&] { i = list.selectedPosition(); });
    if (i == 0) return;  // nothing selected
    const bool atEdge = up ? i < 2 : i >= list.count();
    if (atEdge) {
        trap.step(118, [&] { list.focus(); });
        return;
    }
    const int target = up ? i - 1 : i + 2;
    const int original = up ? i + 1 : i;
    const int moved = up ? i - 1 : i + 1;
    trap.step(108, [&] { list.insert(target, list.text(i)); });
    trap.step(110, [&] { list.remove(original); });
    trap.step(112, [&] { list.select(moved); });
    trap.step(114, [&] { list.scrollTo(moved); });
    trap.step(116, [&] { list.focus(); });
}

}  // namespace

void RemoveSelectedEntry(FileList& list, const PointerSetting& pointer) {
    if (pointer.isBusy() || list.count() == 0) return;
    if (const int position = list.selectedPosition()) list.remove(position);
}

void MoveEntryUp(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter) {
    moveEntry(list, pointer, reporter, QStringLiteral("PushButton4_Click"), true);
}

void MoveEntryDown(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter) {
    moveEntry(list, pointer, reporter, QStringLiteral("PushButton5_Click"), false);
}

void ClearFileList(FileList& list, const PointerSetting& pointer, ErrorReporter& reporter) {
    ErrorTrap trap(reporter, kFormModule + QStringLiteral("PushButton6_Click"));
    if (pointer.isBusy()) return;
    trap.step(100, [&] { list.clear(); });
}

}  // namespace varrowby
