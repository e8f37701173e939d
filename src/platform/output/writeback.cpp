/*
 * On Linux, asks the kernel to start writing the given file range to disk without waiting for it;
 * elsewhere the call does nothing.
 */
#include "platform/output/writeback.h"

#ifdef __linux__
#include <fcntl.h>
#endif

namespace varrowby {

void startWriteback(int fileHandle, qint64 offset, qint64 length) {
#ifdef __linux__
    if (fileHandle >= 0) sync_file_range(fileHandle, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fileHandle);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

}  // namespace varrowby
