#pragma once

#include "join/run/run_join.h"

#include <QStringList>
#include <functional>

namespace varrowby {

// Where the join's two threads meet. The engine runs on a worker thread that
// owns the input and output files, while the calling (GUI) thread keeps its
// event loop running. Whatever the engine tells its host that reads or
// changes the window (beginFile, failed, noTimestamps) is carried out on the
// GUI thread while the worker waits, in the engine's order; progress is
// counted on the worker and told to the window on the GUI thread (read())
// several times a second; the window's answer to that and to each file begun
// is the one way a run stops, at the engine's next block or entry.

// The window's side of a run: the engine's host, shown progress as well.
class WindowJoinHost : public JoinHost {
  public:
    // The bytes read so far of those to read in all.
    virtual void progressed(qint64 done, qint64 total) = 0;
    // Whether file `index` may be begun ahead of the files before it, in the
    // same turn of the window (see runJoinOffGuiThread): only where beginning
    // it reports nothing that should come after those files' own reports.
    virtual bool canBeginAhead(int index) const = 0;
};

struct JoinThreadHooks {
    // The inputs whose sizes make up the whole of the progress.
    QStringList sizedPaths;
};

// Runs the request with `window` as its host off the calling thread and
// returns its outcome once it ended. Files that go by quickly (thousands of
// small ones) are begun several at a time, in one turn of the window, their
// steps still in the engine's order; a large file is begun alone. window.progressed() is called on
// the calling thread before each file begins, every 100 ms, and once at the end. An exception
// thrown on either thread stops the run and is thrown again here once the worker has ended.
JoinOutcome runJoinOffGuiThread(const JoinRequest& request, WindowJoinHost& window,
                                const JoinThreadHooks& hooks);

}  // namespace varrowby
