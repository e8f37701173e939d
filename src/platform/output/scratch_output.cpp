/*
 * Writes scratch bytes straight to a descriptor the caller owns. It also holds the shared helpers
 * that decide whether a run's writes can be undone, and undo them by truncating back to where they
 * began.
 */
#include "platform/output/scratch_output.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace varrowby {

bool ScratchOutput::fail(int number) {
    error_ = IoError::fromNumber(number);
    return false;
}

qint64 ScratchOutput::write(const char* data, qint64 size) {
    const qint64 written = writeSome(fd_, data, size_t(size));
    // fail always returns false, so every write error yields -1 with error_ set.
    return written < 0 ? (fail(errno) ? 0 : -1) : written;
}

bool canTakeBackWrites(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    return S_ISREG(info.st_mode) || (S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3));
}

qint64 writesStartAt(int fd) {
    // A descriptor opened to append (`>>`) writes at the file's end whatever
    // its position says, and reports 0 before its first write.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1 && (flags & O_APPEND)) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return info.st_size;
    }
    // lseek gives -1 on a pipe or terminal, and the max turns that into 0.
    return std::max<qint64>(::lseek(fd, 0, SEEK_CUR), 0);
}

bool takeBackWrites(int fd, qint64 start) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3)) return true;  // /dev/null
    if (!S_ISREG(info.st_mode)) return false;
    // Truncating alone leaves the position past the cut, so the seek puts the next write at start.
    return ::ftruncate(fd, start) == 0 && ::lseek(fd, start, SEEK_SET) == start;
}

}  // namespace varrowby
