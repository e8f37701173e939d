#pragma once

namespace varrowby {

// The program with arguments: joins without a window and returns the exit
// status (0 done, 1 some input could not be read, 2 a usage error or the
// output could not be written, 128 + the signal when one ended it, 141 when
// the reader of a pipe went away). The options are in option_table.cpp.
int runCommandLine(int argc, char* argv[]);

}  // namespace varrowby
