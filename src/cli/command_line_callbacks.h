#pragma once

#include "cli/command_line_request.h"
#include "cli/terminal_progress.h"
#include "join/join_engine.h"

namespace varrowby {

// The engine's callbacks for a join of files named on the command line.
class CommandLineCallbacks : public JoinCallbacks {
  public:
    CommandLineCallbacks(const CommandLineRequest& request, TerminalProgress* progress);

    std::optional<QString> beginFile(int index) override;
    QByteArray separator() override { return request_.separator; }
    bool cancelled() override { return false; }  // a signal ends the program at once
    void read(qint64 bytes) override;
    void failed(int step, const QString& reason, const QString& path) override;
    bool openInput(JoinInput& input, const QString& path) override;
    void noTimestamps(const QString& path) override;
    const std::vector<StampFormInUse>& stampForms() override;
    QByteArray lineEnd() override { return request_.lineEnd; }
    QByteArray label() override;
    TimeWindow timeWindow() override { return request_.window; }

    int leftOut() const { return leftOut_; }

  private:
    const CommandLineRequest& request_;
    TerminalProgress* progress_;
    QByteArray current_;  // the file begun last, by its bytes
    int leftOut_ = 0;
    std::vector<StampFormInUse> patternForms_;
};

}  // namespace varrowby
