#pragma once

#include "join/output/joined_output.h"
#include "join/output/run_control.h"

namespace varrowby {

// The horizontal join of files first..last of the request into `output`,
// which is not yet put in place: line N of every file in row N, pieces after
// the first joined with the separator, every row followed by the line end;
// lines of a later file beyond the rows so far start new rows of their own.
// `read` counts the files that could be read. Written, or Cancelled on a
// stop, or Failed when writing failed (not yet reported).
JoinOutcome joinFilesHorizontally(JoinedOutput& output, RunControl& run, int first, int last,
                                  int& read);

}  // namespace varrowby
