/*
 * Opens, duplicates and inspects input files through raw descriptors. openInputFile opens without
 * blocking, checks with fstat that what it opened is a regular file, and only then clears the
 * non-blocking flag. The other helpers stat a descriptor or a path, and answer -1, false or an
 * invalid time for anything that is not a regular file.
 */
#include "platform/files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "platform/files/io_error.h"

namespace varrowby {

int openInputFile(const QByteArray& nativePath, QString& error) {
    // Non-blocking, so that opening a FIFO returns at once and can be refused.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = describeError(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // When fstat failed, info stays zeroed, so its mode is not a folder and the generic text
        // is given.
        error =
            S_ISDIR(info.st_mode) ? describeError(EISDIR) : QStringLiteral("Not a regular file");
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int duplicateDescriptor(int fd) {
    // F_DUPFD_CLOEXEC takes the lowest free descriptor of 3 or more, so the copy never lands on
    // standard input, output or error, and it closes across exec.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

int duplicateInputFile(int fd, QString& error) {
    const int copy = duplicateDescriptor(fd);
    // A duplicate shares its file offset with the original, so rewinding the copy also moves the
    // original's position.
    if (copy < 0 || ::lseek(copy, 0, SEEK_SET) != 0) {
        error = describeError(errno);
        if (copy >= 0) ::close(copy);
        return -1;
    }
    return copy;
}

QDateTime lastChangeOf(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
    // Only whole seconds are kept; the nanoseconds in st_mtim are dropped.
    return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec);
}

bool isFolder(const QByteArray& nativePath) {
    struct stat info {};
    return ::stat(nativePath.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

qint64 regularFileSize(const QByteArray& nativePath) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return info.st_size;
}

}  // namespace varrowby
