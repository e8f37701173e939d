#include "cli/command_line_callbacks.h"

#include "cli/exit_status.h"
#include "platform/terminal.h"

#include <QFileInfo>

namespace varrowby {

CommandLineCallbacks::CommandLineCallbacks(const CommandLineRequest& request,
                                           TerminalProgress* progress)
    : request_(request), progress_(progress) {
    // Every file's stamps read with the user's pattern instead of the built-in forms.
    if (request_.timePattern)
        patternForms_ = {{"--time-format", [this](std::string_view text, StampFields& fields) {
                              return request_.timePattern->read(text, fields);
                          }}};
}

std::optional<QString> CommandLineCallbacks::beginFile(int index) {
    const QString path = request_.shownInputs.value(index - 1);
    current_ = request_.inputs.value(index - 1);
    if (progress_)
        progress_->reading(path == QStringLiteral("-") ? QStringLiteral("stdin")
                                                       : QFileInfo(path).fileName());
    return path;
}

void CommandLineCallbacks::read(qint64 bytes) {
    if (progress_) progress_->advance(bytes);
}

void CommandLineCallbacks::failed(int step, const QString& reason, const QString& path) {
    if (progress_) progress_->clear();
    const bool writing = step == join_steps::VerticalWrite || step == join_steps::HorizontalWrite;
    // A reader that went away (| head) ends the run quietly, as with cat.
    if (writing && outputWasClosed()) return;
    say(path + QStringLiteral(": ") + reason);
    if (!writing) ++leftOut_;
}

// The file by the bytes it was named with.
bool CommandLineCallbacks::openInput(JoinInput& input, const QString&) {
    return current_ == "-" ? input.openStandardInput() : input.open(current_);
}

void CommandLineCallbacks::noTimestamps(const QString& path) {
    if (progress_) progress_->clear();
    say(path + QStringLiteral(": no timestamps recognised; its lines come first"));
}

const std::vector<StampFormInUse>& CommandLineCallbacks::stampForms() {
    return patternForms_.empty() ? builtInStampForms() : patternForms_;
}

// As grep -H names them: the file as given, standard input as "(standard input)".
QByteArray CommandLineCallbacks::label() {
    if (!request_.label) return {};
    return (current_ == "-" ? QByteArray("(standard input)") : current_) + ": ";
}

}  // namespace varrowby
