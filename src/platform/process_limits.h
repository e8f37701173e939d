#pragma once

namespace varrowby {

// Lets the program hold as many files open as the system allows the user: a
// horizontal join reads all its large inputs side by side.
void raiseOpenFileLimit();

}  // namespace varrowby
