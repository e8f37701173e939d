#pragma once

#include "platform/output/output_file.h"

namespace varrowby {

// Bytes kept for a later step in a file of the temporary folder that has no
// name (see openScratchFile): written as they come, read back by the caller
// through the descriptor, which the caller owns.
class ScratchOutput : public OutputFile {
  public:
    explicit ScratchOutput(int fd) : fd_(fd) {}
    bool open() override { return fd_ >= 0 || fail(EBADF); }
    qint64 write(const char* data, qint64 size) override;
    bool commit() override { return true; }
    void cancel() override {}
    int handle() const override { return fd_; }
    const IoError& error() const override { return error_; }
    std::optional<FileIdentity> fileWrittenInto() const override { return std::nullopt; }
    bool canTakeBack() const override { return true; }
    bool takeBack() override { return takeBackWrites(fd_, 0) || fail(errno); }
    qint64 copyFrom(int, qint64&, qint64) override { return kNotCopied; }

  private:
    bool fail(int number);
    int fd_;
    IoError error_;
};

}  // namespace varrowby
