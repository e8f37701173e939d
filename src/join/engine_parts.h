#pragma once

#include "join/join_engine.h"
#include "join/joined_output.h"

namespace varrowby {

// Pieces the join directions share.

// A failure names the file it concerns: "Permission denied: /var/log/secure.log".
QString naming(const QString& error, const QString& path);

// Puts the output in place; a failure is reported under `writeStep`.
JoinOutcome finish(JoinedOutput& output, const QString& outputPath, int writeStep,
                   JoinCallbacks& callbacks);

// Read buffer per input when many files are read side by side: large blocks,
// within a bound however many files there are.
qsizetype readerBufferSize(int fileCount);

}  // namespace varrowby
