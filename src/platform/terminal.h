#pragma once

#include <QByteArray>

namespace varrowby {

// True when standard error (2) or standard output (1) is a terminal.
bool isTerminal(int standardStream);

// Ctrl-C, a hangup, SIGQUIT or a polite kill then ends the program at once
// with status 128 + the signal, removing first the temporary file named by
// removeOnInterrupt() and wiping a progress line: the output is either
// complete or not there. (A read from a terminal or pipe would keep a gentler
// stop waiting.)
void endOnInterrupt();
// Whether a progress line stands on standard error, to be wiped on a signal.
void setProgressLineShown(bool shown);

// The temporary file to remove when the program is interrupted; an empty name
// for none. Only one is ever being written.
void removeOnInterrupt(const QByteArray& nativePath);

// Writing into a closed pipe then fails with an error the command reports,
// instead of ending the program.
void ignoreBrokenPipeSignal();

// The output was a pipe whose reader went away (EPIPE): the run ends quietly.
void noteClosedOutput();
bool outputWasClosed();

}  // namespace varrowby
