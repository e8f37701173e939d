#pragma once

namespace varrowby {

// Writing past the user's file-size limit then fails with an error the join
// reports, instead of ending the program.
void ignoreFileSizeSignal();

// Lets the program hold as many files open as the system allows the user: a
// horizontal join reads all its large inputs side by side.
void raiseOpenFileLimit();

}  // namespace varrowby
