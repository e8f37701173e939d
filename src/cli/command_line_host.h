#pragma once

#include "cli/command_line_request.h"
#include "cli/remote_inputs.h"
#include "cli/terminal_progress.h"
#include "join/follow/following.h"
#include "join/request/join_host.h"

namespace varrowby {

// The engine's host for a join of files named on the command line: messages
// on standard error, the progress line. A signal ends a join at once, so it
// always goes on; the first pass of following stops on one, to write what it
// has before the program ends.
class CommandLineHost final : public JoinHost {
  public:
    // `following`: the files are followed afterwards, and the first pass
    // reads them as following says.
    // `remote`: the inputs read over ssh, where some are.
    CommandLineHost(const CommandLineRequest& request, TerminalProgress* progress,
                    const Following* following = nullptr, RemoteInputs* remote = nullptr)
        : request_(request), progress_(progress), following_(following), remote_(remote) {
        if (remote) leftOut_ = int(remote->leftOut.size());
    }

    Flow beginFile(int index, std::optional<InputName>& file) override;
    Flow read(qint64 bytes) override;
    Flow wroteEntry() override { return flow(); }
    void failed(int step, const IoError& error) override;
    void noTimestamps(const QString& shownName, const QByteArray& firstLine) override;
    void stampWarning(const QString& shownName, const StampWarning& warning) override;
    // Leaving entries out is what --since and --until ask for: not told.
    void outsideTimeWindow(qint64) override {}

    // The inputs that could not be read (each named on standard error).
    int leftOut() const { return leftOut_; }
    // The output was a pipe whose reader went away (| head).
    bool outputClosed() const { return outputClosed_; }

  private:
    Flow flow() const;

    const CommandLineRequest& request_;
    TerminalProgress* progress_;
    const Following* following_;
    RemoteInputs* remote_;
    int leftOut_ = 0;
    bool outputClosed_ = false;
};

}  // namespace varrowby
