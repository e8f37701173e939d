#pragma once

#include "join/output/joined_output.h"
#include "join/output/run_control.h"

#include <optional>
#include <utility>

namespace varrowby {

// The entries of files first..last of the request merged in time order into
// `output`, which is not yet put in place (see merge_by_time.cpp); `read`
// counts the files that could be read. Written, Cancelled on a stop, or
// Failed when writing failed (not yet reported).
JoinOutcome mergeFilesByTime(JoinedOutput& output, RunControl& run, int first, int last, int& read);
// The first and last instants of file `index`, read through once; nothing
// when it cannot be read (reported) or has no stamps.
std::optional<std::pair<LogInstant, LogInstant>> spanOfFile(RunControl& run, int index);

}  // namespace varrowby
