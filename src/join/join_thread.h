#pragma once

#include "join/join_engine.h"

#include <QStringList>
#include <functional>

namespace varrowby {

// Where the join's two threads meet. The engine runs on a worker thread that
// owns the input and output files, while the calling (GUI) thread keeps its
// event loop running. Whatever the engine asks of its callbacks that reads or
// changes the window (beginFile, separator, failed) is carried out on the GUI
// thread while the worker waits, in the engine's order; progress is counted on
// the worker and shown on the GUI thread; a stop request ends the engine at its
// next block or row.
struct JoinThreadHooks {
    // Polled on the GUI thread several times a second.
    std::function<bool()> stopRequested = [] { return false; };
    // The inputs whose sizes make up the whole of the progress.
    QStringList sizedPaths;
};

// Runs `engine` with `window` as its callbacks off the calling thread and
// returns its outcome once it ended. window.progressed() is called on the
// calling thread before each file begins, every 100 ms, and once at the end.
// An exception the engine throws is thrown again here.
JoinOutcome runJoinOffGuiThread(const std::function<JoinOutcome(JoinCallbacks&)>& engine,
                                JoinCallbacks& window, const JoinThreadHooks& hooks);

}  // namespace varrowby
