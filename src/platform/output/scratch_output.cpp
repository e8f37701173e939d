#include "platform/output/scratch_output.h"

#include <unistd.h>

namespace varrowby {

bool ScratchOutput::fail(int number) {
    error_ = IoError::fromNumber(number);
    return false;
}

qint64 ScratchOutput::write(const char* data, qint64 size) {
    const ssize_t written = retryOnInterrupt([&] { return ::write(fd_, data, size_t(size)); });
    if (written < 0) return fail(errno) ? 0 : -1;
    if (written == 0 && size > 0) return fail(ENOSPC) ? 0 : -1;
    return written;
}

}  // namespace varrowby
