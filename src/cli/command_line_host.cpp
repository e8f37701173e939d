#include "cli/command_line_host.h"

#include "cli/exit_status.h"
#include "join/join_engine.h"

#include <QFileInfo>

namespace varrowby {

Flow CommandLineHost::beginFile(int index, std::optional<InputName>& file) {
    const QString shown = request_.shownInputs.value(index - 1);
    file = InputName{shown, request_.inputs.value(index - 1)};
    if (progress_)
        progress_->reading(shown == QStringLiteral("-") ? QStringLiteral("stdin")
                                                        : QFileInfo(shown).fileName());
    return Flow::GoOn;
}

Flow CommandLineHost::read(qint64 bytes) {
    if (progress_) progress_->advance(bytes);
    return Flow::GoOn;
}

void CommandLineHost::failed(int step, const IoError& error) {
    if (progress_) progress_->clear();
    const bool writing = step == join_steps::VerticalWrite || step == join_steps::HorizontalWrite;
    // A reader that went away (| head) ends the run quietly, as with cat.
    if (writing && error.brokenPipe()) {
        outputClosed_ = true;
        return;
    }
    say(error.path + QStringLiteral(": ") + error.reason);
    if (!writing) ++leftOut_;
}

void CommandLineHost::noTimestamps(const QString& shownName) {
    if (progress_) progress_->clear();
    say(shownName + QStringLiteral(": no timestamps recognised; its lines come first"));
}

}  // namespace varrowby
