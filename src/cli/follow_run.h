#pragma once

#include "cli/command_line_request.h"

namespace varrowby {

// Follows the request's files from where the join stopped reading them,
// writing each new entry to standard output as it comes (in time order for
// the merge by time) until --until is passed, the reader of the output goes
// away, or a signal ends the program. The exit status.
int followFiles(const CommandLineRequest& request);

}  // namespace varrowby
