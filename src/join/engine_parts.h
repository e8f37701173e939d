#pragma once

#include "join/join_engine.h"
#include "join/joined_output.h"
#include "join/line_reader.h"

namespace varrowby {

// Pieces the join directions share.

// Puts the output in place; a failure is reported under `writeStep`.
JoinOutcome finish(JoinedOutput& output, int writeStep, JoinCallbacks& callbacks);

// Read buffer per input when many files are read side by side: large blocks,
// within a bound however many files there are.
qsizetype readerBufferSize(int fileCount);

// Opens an input as the callbacks say, counts what it consumes as read, and
// starts reading its lines (reading ahead on a thread of its own, see LineReader).
bool startReading(LineReader& reader, const QString& path, qsizetype bufferSize,
                  JoinCallbacks& callbacks, bool readAhead = false);

// Few inputs read side by side each read ahead on a thread of their own.
inline bool readsAhead(int fileCount) {
    return fileCount <= 8;
}

}  // namespace varrowby
