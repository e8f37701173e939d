#pragma once

#include "join/join_host.h"
#include "join/join_request.h"

namespace varrowby {

// Step numbers the join run reports failures under.
namespace join_steps {
constexpr int VerticalEntry = 124;
constexpr int VerticalRead = 134;
constexpr int VerticalWrite = 140;
constexpr int HorizontalEntry = 150;
constexpr int HorizontalRead = 160;
constexpr int HorizontalWrite = 206;
}  // namespace join_steps

enum class JoinOutcome {
    Written,      // the output file holds the whole result
    Failed,       // writing failed (reported); the earlier output is untouched
    Cancelled,    // stopped by the host; nothing written
    NothingRead,  // no input could be read: nothing written, the earlier output stays
};

class JoinedOutput;

// Joins the files 1..request.fileCount as the request says, into `output`:
// - vertical: one after another, each followed by the line end;
// - horizontal: line N of every file in row N, pieces after the first joined
//   with the separator, every row followed by the line end; lines of a later
//   file beyond the rows so far start new rows of their own;
// - by time: the files' entries in time order (see merge_by_time.cpp); reports
//   under the horizontal join's step numbers.
JoinOutcome runJoin(const JoinRequest& request, JoinedOutput& output, JoinHost& host);
// The same into request.outputPath, replaced only when complete.
JoinOutcome runJoin(const JoinRequest& request, JoinHost& host);

}  // namespace varrowby
