/*
 * Runs one join request. It opens the output first, then narrows the time window when a merge by
 * time is clipped to one file's span. After that it hands vertical joins to joinVertically, and
 * horizontal joins and merges by time to joinSideBySide. The second overload builds the
 * JoinedOutput from the request's output path.
 */
#include "join/run/run_join.h"

#include "join/merge/merge_by_time.h"
#include "join/output/joined_output.h"
#include "join/output/run_control.h"
#include "join/run/join_rounds.h"
#include "join/vertical/vertical_join.h"

namespace varrowby {

JoinOutcome runJoin(const JoinRequest& request, JoinedOutput& output, JoinHost& host) {
    RunControl run(request, host);
    // Opened first, so that an input found to be the output is left unread.
    if (!output.open()) {
        // A failure to open is reported under the write step of the request's direction; the merge
        // by time uses the horizontal step.
        host.failed(request.direction == JoinDirection::Vertical ? join_steps::VerticalWrite
                                                                 : join_steps::HorizontalWrite,
                    output.error());
        return JoinOutcome::Failed;
    }
    run.output = output.fileWrittenInto();
    if (request.direction == JoinDirection::ByTime && request.clipTo > 0) {
        // Every file's entries within one file's span, widened by the context.
        const auto span = spanOfFile(run, request.clipTo);
        if (run.stopped()) return JoinOutcome::Cancelled;
        // With no span there is nothing to merge, so the outcome is NothingRead rather than
        // Failed.
        if (!span) return JoinOutcome::NothingRead;
        // The span's start moves back by the context, and its end moves forward by the context
        // plus one.
        const LogInstant since = shifted(span->first, -request.clipContext),
                         until = shifted(span->second, request.clipContext + 1);
        // The window only narrows: a since already later than the widened start, or an until
        // already earlier than the widened end, is kept.
        if (!run.window.since || *run.window.since < since) run.window.since = since;
        if (!run.window.until || until < *run.window.until) run.window.until = until;
    }
    switch (request.direction) {
        case JoinDirection::Vertical:
            return joinVertically(output, run);
        case JoinDirection::Horizontal:
        case JoinDirection::ByTime:
            return joinSideBySide(output, run);
    }
    // Reached only for a direction value outside the enum.
    return JoinOutcome::Failed;
}

JoinOutcome runJoin(const JoinRequest& request, JoinHost& host) {
    JoinedOutput output(request.outputPath);
    return runJoin(request, output, host);
}

}  // namespace varrowby
