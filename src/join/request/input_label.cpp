#include "join/request/input_label.h"

#include "platform/shown_name.h"

namespace varrowby {

QByteArray inputLabel(const JoinRequest& request, const InputName& file, int index) {
    if (!request.label) return {};
    const bool standardInput = request.dashIsStandardInput && file.native == "-";
    const bool journal = file.native.startsWith(kJournalInput);
    const QByteArray unit = journal ? file.native.mid(kJournalInput.size()) : QByteArray();
    const bool named = index >= 1 && size_t(index) <= request.labelNames.size();
    QByteArray name = named            ? request.labelNames[size_t(index - 1)]
                      : standardInput  ? QByteArray("(standard input)")
                      : !journal       ? file.native
                      : unit.isEmpty() ? QByteArray("journal")
                                       : unit;
    // On a terminal a name never moves the cursor or retitles the window.
    if (request.labelsForTerminal) name = shownName(name, true).toUtf8();
    if (!request.color) return name + ": ";
    // Six colours a terminal shows on light and dark alike, in turn.
    static constexpr const char* kColours[] = {"35", "32", "34", "33", "36", "31"};
    return QByteArray("\x1b[") + kColours[(index - 1) % 6] + "m" + name + "\x1b[0m: ";
}

}  // namespace varrowby
