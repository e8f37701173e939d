#pragma once

#include "platform/files/file_identity.h"
#include "platform/files/io_error.h"
#include "platform/files/kernel_copy.h"

#include <QString>
#include <memory>

namespace varrowby {

// Where a join's bytes go: a file that replaces an earlier one when complete
// (ReplacingFile), or standard output.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    virtual bool open() = 0;
    // The bytes written, possibly fewer than asked; -1 on failure.
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Everything written is in place; false on failure.
    virtual bool commit() = 0;
    // Drops what was written where that can be done.
    virtual void cancel() = 0;
    virtual int handle() const = 0;
    // Why the last call failed (a broken pipe among others).
    virtual const IoError& error() const = 0;
    // The regular file that receives the bytes as they are written, once
    // open: nothing when they go to a file that only takes its place at the
    // end, or to a pipe, a terminal or a device. An input that is this file
    // would read what the run writes.
    virtual std::optional<FileIdentity> fileWrittenInto() const = 0;
    // Whether what was written can be taken back to write it again (a file,
    // or the null device, which keeps nothing), and doing so; false for a
    // pipe, a terminal or another device, whose reader has it already.
    virtual bool canTakeBack() const = 0;
    virtual bool takeBack() = 0;
    // Up to `size` bytes of descriptor `from` at `offset` (moved on) copied
    // in the kernel (see copyInKernel): the count, 0 at the end, -1 on a failure
    // to write (error() tells), kNotCopied where this output cannot take them so.
    virtual qint64 copyFrom(int from, qint64& offset, qint64 size) = 0;
};

// The same for a descriptor written from `start` on.
bool canTakeBackWrites(int fd);
// Where a run's writes into `fd` begin: the file's end for a descriptor opened
// to append, its position otherwise. Read before the first byte; taking back
// never cuts below it.
qint64 writesStartAt(int fd);
bool takeBackWrites(int fd, qint64 start);

// Standard output, written as it comes (a pipe, a terminal or a file).
std::unique_ptr<OutputFile> standardOutput();

}  // namespace varrowby
