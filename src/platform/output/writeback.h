#pragma once

#include <QtGlobal>

namespace varrowby {

// Asks the system to start writing a range of an open file to disk now, so the
// flush before the file is committed has little left to wait for. Best effort.
void startWriteback(int fileHandle, qint64 offset, qint64 length);

}  // namespace varrowby
