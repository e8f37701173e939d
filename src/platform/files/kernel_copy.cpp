#include "platform/files/kernel_copy.h"

#include "platform/files/io_error.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace varrowby {

namespace {

// Up to `size` bytes of `from` from `offset` on shared with `to` at
// `position`: whole blocks, or the rest of `from` with its last block.
qint64 shareBlocks(int from, qint64& offset, int to, qint64 position, qint64 size,
                   const struct stat& input, qint64 block) {
    qint64 length = qint64(input.st_size) - offset;
    if (size < length) length = size / block * block;
    if (length <= 0) return kNotCopied;  // read to know where it ends
    struct file_clone_range range {};
    range.src_fd = from;
    range.src_offset = std::uint64_t(offset);
    range.src_length = std::uint64_t(length);
    range.dest_offset = std::uint64_t(position);
    if (::ioctl(to, FICLONERANGE, &range) != 0) return kNotCopied;
    if (::lseek(to, off_t(position + length), SEEK_SET) < 0) return -1;
    offset += length;
    return length;
}

}  // namespace

qint64 copyInKernel(int from, qint64& offset, int to, qint64 size) {
    struct stat input {};
    struct stat output {};
    if (::fstat(from, &input) != 0 || ::fstat(to, &output) != 0 || !S_ISREG(input.st_mode) ||
        !S_ISREG(output.st_mode) || input.st_dev != output.st_dev)
        return kNotCopied;
    // Where the next byte goes: at the end of a file opened to append (">>"),
    // whatever the position says.
    const int flags = ::fcntl(to, F_GETFL);
    const off_t position = ::lseek(to, 0, SEEK_CUR);
    if (flags < 0 || (flags & O_APPEND) != 0 || position < 0) return kNotCopied;
    const qint64 block = std::max<qint64>(output.st_blksize, 1);
    if (offset % block == 0 && position % block == 0) {
        const qint64 shared = shareBlocks(from, offset, to, position, size, input, block);
        if (shared != kNotCopied) return shared;
    }
    // Copied through the page cache of a file system on disk, the bytes took
    // longer than read and written; in memory they took less.
    struct statfs system {};
    if (::fstatfs(to, &system) != 0 || system.f_type != TMPFS_MAGIC) return kNotCopied;
    loff_t at = offset;
    const ssize_t copied = retryOnInterrupt(
        [&] { return ::copy_file_range(from, &at, to, nullptr, size_t(size), 0); });
    if (copied >= 0) {
        offset = at;
        return copied;
    }
    // Out of room is the output's failure; anything else (an input that
    // fails to read among others) is left to reading and writing, which tell
    // which side failed.
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return -1;
    return kNotCopied;
}

}  // namespace varrowby
