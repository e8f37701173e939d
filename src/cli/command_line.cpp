#include "cli/command_line.h"

#include "cli/command_line_host.h"
#include "cli/command_line_request.h"
#include "cli/exit_status.h"
#include "cli/remote_inputs.h"
#include "platform/shown_name.h"
#include "cli/terminal_progress.h"
#include "join/run/run_join.h"
#include "join/output/joined_output.h"
#include "platform/files/input_file.h"
#include "platform/output/replacing_file.h"
#include "platform/process_limits.h"
#include "platform/program_version.h"
#include "platform/signals/signal_policy.h"
#include "platform/terminal.h"

#include <QCoreApplication>

namespace varrowby {

namespace {

// Where the result goes: standard output, or a file (joined.log in a folder)
// that replaces an earlier one only when complete. Nothing when a folder
// named with a final "/" is missing.
std::unique_ptr<JoinedOutput> openOutput(const CommandLineRequest& request) {
    if (!request.output)
        return std::make_unique<JoinedOutput>(standardOutput(), QStringLiteral("standard output"));
    QByteArray path = *request.output;
    const bool terminal = isTerminal(2);
    if (path.endsWith('/') && !isFolder(path)) {
        say(shownName(path, terminal) + QStringLiteral(": no such folder"));
        return nullptr;
    }
    if (isFolder(path)) path += path.endsWith('/') ? "joined.log" : "/joined.log";
    return std::make_unique<JoinedOutput>(std::make_unique<ReplacingFile>(path),
                                          shownName(path, terminal));
}

// A progress line only where a person watches and the result goes elsewhere;
// with its total where every input's size is known up front.
std::unique_ptr<TerminalProgress> progressLine(const CommandLineRequest& request) {
    if (!isTerminal(2) || (!request.output && isTerminal(1))) return nullptr;
    qint64 total = 0;
    for (const QByteArray& path : request.inputs) {
        const qint64 size = path == "-" ? -1 : regularFileSize(path);
        total = size < 0 || total < 0 ? -1 : total + size;
    }
    return std::make_unique<TerminalProgress>(total);
}

// Following after the first pass; the exit status.
int followOn(Following& following, JoinedOutput& output, bool inputsLeftOut) {
    const Following::Ended ended = following.run(output);
    switch (ended.how) {
        case Following::Ended::Signal:
            return 128 + ended.signal;
        case Following::Ended::OutputFailed:
            if (output.error().brokenPipe()) return exit_status::kOutputClosed;
            say(output.error().path + QStringLiteral(": ") + output.error().reason);
            return exit_status::kUsageOrOutputFailed;
        case Following::Ended::PastUntil:
        case Following::Ended::NothingLeft:
            break;
    }
    return inputsLeftOut || ended.someNotFollowed ? exit_status::kInputsLeftOut : exit_status::kDone;
}

}  // namespace

int runCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varrowby"));
    QCoreApplication::setApplicationVersion(programVersion());

    std::variant<CommandLineRequest, int> read = readCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&read)) return *status;
    CommandLineRequest& request = std::get<CommandLineRequest>(read);

    ignoreBrokenPipeAndFileSizeSignals();
    raiseOpenFileLimit();
    // A join ends at once on a signal, leaving nothing; following writes
    // what it read first (the first pass stops at its next block or entry).
    if (request.follow)
        noteEndingSignals();
    else
        endProgramOnSignal();

    const std::unique_ptr<RemoteInputs> remote = reachRemoteInputs(request);

    // Following opens the files first; the join reads through those openings.
    std::unique_ptr<Following> following;
    if (request.follow)
        following = std::make_unique<Following>(
            request.join, request.inputs, request.shownInputs, request.followWait, say,
            [&remote](int index) -> CopyOpener {
                if (!remote) return nullptr;
                const auto found = remote->byPlace.find(index);
                if (found != remote->byPlace.end())
                    return remote->hosts.followOpener(found->second);
                // Its host was not reached, or its pattern matched nothing: told already.
                if (remote->leftOut.count(index))
                    return [](QString&) { return std::unique_ptr<GrowingCopy>(); };
                return nullptr;
            });
    std::unique_ptr<JoinedOutput> output = openOutput(request);
    if (!output) return exit_status::kUsageOrOutputFailed;
    const std::unique_ptr<TerminalProgress> progress = progressLine(request);
    CommandLineHost host(request, progress.get(), following.get(), remote.get());
    const JoinOutcome outcome = runJoin(request.join, *output, host);
    if (progress) progress->clear();
    if (outcome == JoinOutcome::Failed)
        return host.outputClosed() ? exit_status::kOutputClosed : exit_status::kUsageOrOutputFailed;
    if (outcome == JoinOutcome::Cancelled && following) {  // an ending signal
        output->flush();
        return 128 + endingSignalNoted();
    }
    if (following) {
        following->leaveOut(output->fileWrittenInto());
        return followOn(*following, *output, host.leftOut() > 0);
    }
    output.reset();  // a temporary file goes now, before the program ends
    if (outcome == JoinOutcome::NothingRead) return exit_status::kInputsLeftOut;
    return host.leftOut() > 0 ? exit_status::kInputsLeftOut : exit_status::kDone;
}

}  // namespace varrowby
