#pragma once

#include "join/request/join_host.h"
#include "join/request/join_outcome.h"
#include "join/request/join_request.h"

namespace varrowby {

class JoinedOutput;

// Joins the files 1..request.fileCount as the request says, into `output`:
// - vertical: one after another, each followed by the line end (or, cat's way,
//   a line end only where a file's last line has none);
// - horizontal: line N of every file in row N, pieces after the first joined
//   with the separator, every row followed by the line end; lines of a later
//   file beyond the rows so far start new rows of their own;
// - by time: the files' entries in time order (see merge_by_time.cpp); reports
//   under the horizontal join's step numbers.
JoinOutcome runJoin(const JoinRequest& request, JoinedOutput& output, JoinHost& host);
// The same into request.outputPath, replaced only when complete.
JoinOutcome runJoin(const JoinRequest& request, JoinHost& host);

}  // namespace varrowby
