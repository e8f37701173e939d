#pragma once

#include "join/output/joined_output.h"
#include "join/stamps/log_instant.h"

#include <QString>
#include <utility>
#include <vector>

namespace varrowby {

// "a temporary file in /tmp": how a part is named in failure reports.
QString temporaryName();

// A file of the temporary folder without a name, holding records (see
// JoinedOutput::writeRecords): a group of files joined in a round, or a run of
// a file's entries sorted by time. Gone when closed, whatever happens.
class RecordFile {
  public:
    RecordFile();
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), error_(other.error_) {}
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile& operator=(RecordFile&&) = delete;

    int handle() const { return fd_; }
    // Why it could not be made.
    int error() const { return error_; }

  private:
    int fd_;
    int error_;
};

// Reads a part's records from its start.
class RecordReader {
  public:
    RecordReader(const RecordFile& part, qsizetype bufferSize)
        : fd_(part.handle()), buffer_(size_t(bufferSize)) {}

    // Moves to the next record: its instant; false at the end or on a read
    // error (error() then tells).
    bool next(LogInstant& time) {
        return take(&time.seconds, sizeof time.seconds) &&
               take(&time.nanoseconds, sizeof time.nanoseconds);
    }
    // The record's bytes into `output`, chunk by chunk (passed over when there
    // is none); false on a read error.
    bool copyTo(JoinedOutput* output);
    int error() const { return error_; }

  private:
    bool take(void* into, std::size_t size);
    bool fill();

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    qint64 offset_ = 0;
    int error_ = 0;
};

}  // namespace varrowby
