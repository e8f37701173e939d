#pragma once

#include <QByteArray>

namespace varrowby {

// True when standard error (2) or standard output (1) is a terminal.
bool isTerminal(int standardStream);

// Ctrl-C, or a polite kill, then ends the program at once with status 130,
// removing first the temporary file named by removeOnInterrupt(): the output
// is either complete or not there. (A read from a terminal or pipe would keep
// a gentler stop waiting.)
void endOnInterrupt();

// The temporary file to remove when the program is interrupted; an empty name
// for none. Only one is ever being written.
void removeOnInterrupt(const QByteArray& nativePath);

// Writing into a closed pipe then fails with an error the command reports,
// instead of ending the program.
void ignoreBrokenPipeSignal();

}  // namespace varrowby
