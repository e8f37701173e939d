/*
 * Wraps isatty and returns true only when the descriptor refers to a terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace varrowby {

bool isTerminal(int standardStream) {
    return ::isatty(standardStream) == 1;
}

}  // namespace varrowby
