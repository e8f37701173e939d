#pragma once

namespace varrowby {

// The program with arguments: joins without a window and returns the exit
// status (0 done, 1 some input could not be read, 2 a usage error or the
// output could not be written, 130 interrupted).
//   varrowby --join=vertical|horizontal|time [--separator=TEXT] [--output=PATH] FILE...
int runCommandLine(int argc, char* argv[]);

}  // namespace varrowby
