/*
 * Wraps the system calls for writing, reading at an offset and closing, retrying any that a signal
 * interrupted, and turns error numbers into the locale's text. writeAll and writeAllAt loop over
 * short writes, moving their pointer and count on by what each call took. A write that took
 * nothing becomes ENOSPC, so every failure leaves errno set.
 */
#include "platform/files/io_error.h"

#include <unistd.h>
#include <QByteArray>
#include <cstring>

namespace varrowby {

IoError IoError::fromNumber(int number, QString path) {
    return {std::move(path), number, describeError(number)};
}

QString describeError(int number) {
    // strerror's text is in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(number));
}

qint64 writeSome(int fd, const char* data, size_t size) {
    const ssize_t written = retryOnInterrupt([&] { return ::write(fd, data, size); });
    // Without this, a write that returns 0 for a non-zero size would make writeAll loop forever;
    // ENOSPC turns it into a failure.
    if (written == 0 && size > 0) {
        errno = ENOSPC;
        return -1;
    }
    return written;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const qint64 written = writeSome(fd, data, size);
        if (written < 0) return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

bool writeAllAt(int fd, const char* data, size_t size, qint64 offset) {
    while (size > 0) {
        const ssize_t written =
            retryOnInterrupt([&] { return ::pwrite(fd, data, size, off_t(offset)); });
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= size_t(written);
        // For example, 10 bytes at offset 100 written as 4 and then 6: the second call starts at
        // offset 104 with 6 bytes left.
        offset += written;
    }
    return true;
}

qint64 readAt(int fd, char* into, size_t size, qint64 offset) {
    return retryOnInterrupt([&] { return ::pread(fd, into, size, off_t(offset)); });
}

void closeFile(int fd) {
    ::close(fd);
}

}  // namespace varrowby
