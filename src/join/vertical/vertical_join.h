#pragma once

#include "join/output/joined_output.h"
#include "join/output/run_control.h"

namespace varrowby {

// The files one after another into `output`: each file's bytes as they are
// (cat's way: a line end added only where a file's last line has none), or
// each followed by the line end (the window's way), labelled line by line
// where the request asks for labels. Puts the output in place.
JoinOutcome joinVertically(JoinedOutput& output, RunControl& run);

}  // namespace varrowby
