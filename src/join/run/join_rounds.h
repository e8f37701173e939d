#pragma once

#include "join/output/joined_output.h"
#include "join/output/run_control.h"

namespace varrowby {

// The horizontal join and the merge by time, which read their files side by
// side: in one pass, or in rounds where there are more files than can be
// open at once, as sort does (groups of files joined into unnamed record
// files, then those into the result, with the same bytes as one pass). Puts
// the output in place.
JoinOutcome joinSideBySide(JoinedOutput& output, RunControl& run);

}  // namespace varrowby
