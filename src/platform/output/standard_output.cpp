/*
 * Wraps the process's standard output as an OutputFile whose bytes go straight to descriptor 1.
 * Commit and cancel do nothing. takeBack truncates to where the run began, but only when the
 * output is a regular file or the null device.
 */
#include "platform/files/io_error.h"
#include "platform/output/output_file.h"

#include <algorithm>
#include <unistd.h>

namespace varrowby {

namespace {

// Streamed as it comes, as the standard tools do: nothing to put in place.
class StandardOutput : public OutputFile {
  public:
    bool open() override {
        // Read before any write, so that takeBack cuts only this run's bytes. For example, a
        // 500-byte file opened to append is cut back to 500.
        start_ = writesStartAt(STDOUT_FILENO);
        return true;
    }
    qint64 write(const char* data, qint64 size) override {
        const qint64 written = writeSome(STDOUT_FILENO, data, size_t(size));
        if (written < 0) error_ = IoError::fromNumber(errno);
        return written;
    }
    bool commit() override { return true; }
    void cancel() override {}
    int handle() const override { return -1; }  // no early writeback either
    const IoError& error() const override { return error_; }
    std::optional<FileIdentity> fileWrittenInto() const override {
        return regularFileIdentity(STDOUT_FILENO);
    }

    bool canTakeBack() const override { return canTakeBackWrites(STDOUT_FILENO); }
    qint64 copyFrom(int from, qint64& offset, qint64 size) override {
        const qint64 copied = copyInKernel(from, offset, STDOUT_FILENO, size);
        if (copied == -1) error_ = IoError::fromNumber(errno);
        return copied;
    }
    bool takeBack() override {
        // Fails for a pipe or a terminal, whose reader already has the bytes.
        if (takeBackWrites(STDOUT_FILENO, start_)) return true;
        error_ = IoError::fromNumber(errno);
        return false;
    }

  private:
    IoError error_;
    qint64 start_ = 0;  // where writing began in a file
};

}  // namespace

std::unique_ptr<OutputFile> standardOutput() {
    return std::make_unique<StandardOutput>();
}

}  // namespace varrowby
