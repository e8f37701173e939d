#pragma once

#include <QtGlobal>

namespace varrowby {

// What copyInKernel() gives where the bytes are better read and written.
constexpr qint64 kNotCopied = -2;
// Up to `size` bytes of `from` at `offset` (moved on) put into `to` at its
// position (moved on too) without passing through this process, where that
// is faster than reading and writing them: on a file system that shares
// blocks between files (btrfs, XFS), the blocks are shared when both places
// start a block; within one file system in memory
// (tmpfs) they are copied in the kernel. The count, 0 at the end,
// kNotCopied, or -1 with errno set where writing failed (the disk full).
qint64 copyInKernel(int from, qint64& offset, int to, qint64 size);

}  // namespace varrowby
