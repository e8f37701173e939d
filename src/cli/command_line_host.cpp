#include "cli/command_line_host.h"

#include "cli/exit_status.h"
#include "platform/shown_name.h"
#include "platform/signals/signal_policy.h"
#include "join/run/run_join.h"

#include <QFileInfo>

namespace varrowby {

Flow CommandLineHost::beginFile(int index, std::optional<InputName>& file) {
    const QByteArray& native = request_.inputs[index - 1];
    if (remote_ && remote_->leftOut.count(index)) {  // said already
        file.reset();
        return Flow::GoOn;
    }
    file = InputName{request_.shownInputs.value(index - 1), native};
    if (following_) following_->readAsFollowed(index, *file);
    // A file elsewhere comes as a stream, unless following copies it here already.
    if (remote_ && file->descriptor < 0)
        if (const auto found = remote_->byPlace.find(index); found != remote_->byPlace.end())
            file->stream = remote_->hosts.opener(found->second);
    // The progress line stands on a terminal: the name's last part, quoted where it must be.
    if (progress_)
        progress_->reading(native == "-"
                               ? QStringLiteral("stdin")
                               : shownName(native.mid(native.lastIndexOf('/') + 1), true));
    return Flow::GoOn;
}

Flow CommandLineHost::read(qint64 bytes) {
    if (progress_) progress_->advance(bytes);
    return flow();
}

// Before following, a noted ending signal stops the first pass (a join
// without following ends on one at once).
Flow CommandLineHost::flow() const {
    return following_ && endingSignalNoted() ? Flow::Stop : Flow::GoOn;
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

void CommandLineHost::noTimestamps(const QString& shownName, const QByteArray& firstLine) {
    if (progress_) progress_->clear();
    say(shownName + QStringLiteral(": no timestamps recognised; its lines come first (its first "
                                   "line: %1; --time-format reads other stamps)")
                        .arg(quotedFirstLine(firstLine)));
}

void CommandLineHost::stampWarning(const QString& shownName, const StampWarning& warning) {
    if (progress_) progress_->clear();
    say(shownName + QStringLiteral(": ") +
        stampWarningText(warning, WarningReader::CommandLine));
}

}  // namespace varrowby
