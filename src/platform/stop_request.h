#pragma once

#include <functional>

namespace varrowby {

// The long commands the user can stop: a join, and a folder search.
enum class LongCommand { Join, Search };

// How the user stops a long command: Escape in the window, "Stop", or closing
// it. A command clears `escape` when it starts, so an Escape pressed earlier
// stops nothing.
struct StopRequest {
    bool closing = false;  // the window was closed; the program is ending
    bool escape = false;   // Escape (or "Stop") was pressed since the command started

    bool stopped() const { return closing || escape; }

    // Told when a long command starts and ends (the window shows "Stop" in
    // the meantime, and what a stop left afterwards).
    std::function<void(LongCommand)> started;
    std::function<void(LongCommand, bool stopped)> ended;
};

// A long command while it runs: started when made, ended by finish() or when
// it goes, stopped when Escape was pressed (closing the window is no stop to show).
class RunningCommand {
  public:
    RunningCommand(StopRequest& stop, LongCommand command) : stop_(stop), command_(command) {
        if (stop_.started) stop_.started(command_);
    }
    ~RunningCommand() { finish(stop_.escape && !stop_.closing); }
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

    void finish(bool stopped) {
        if (finished_) return;
        finished_ = true;
        if (stop_.ended) stop_.ended(command_, stopped);
    }

  private:
    StopRequest& stop_;
    LongCommand command_;
    bool finished_ = false;
};

}  // namespace varrowby
