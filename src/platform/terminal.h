#pragma once

namespace varrowby {

// True when standard error (2) or standard output (1) is a terminal.
bool isTerminal(int standardStream);

}  // namespace varrowby
