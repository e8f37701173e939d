#pragma once

#include "join/input/join_input.h"
#include "join/stamps/log_instant.h"
#include "platform/output/replacing_file.h"

#include <QString>
#include <cstring>
#include <memory>
#include <vector>

namespace varrowby {

// The output file, written through a large buffer and put in place only by
// commit() (see ReplacingFile): until then an earlier file of the same name
// stays as it was, and a run that stops early leaves no trace.
class JoinedOutput {
  public:
    static constexpr qsizetype kBufferSize = qsizetype(1) << 20;

    explicit JoinedOutput(QString path);
    // Into `file`, named `name` in failure reports.
    JoinedOutput(std::unique_ptr<OutputFile> file, QString name);
    ~JoinedOutput();
    JoinedOutput(const JoinedOutput&) = delete;
    JoinedOutput& operator=(const JoinedOutput&) = delete;

    // Each returns false once writing has failed; error() then tells why.
    bool append(const char* data, qsizetype size) {
        if (used_ + size > directLimit_ || failed_) return appendThroughFile(data, size);
        std::memcpy(buffer_.data() + used_, data, size_t(size));
        used_ += size;
        return true;
    }
    bool append(const QByteArray& bytes) { return append(bytes.constData(), bytes.size()); }
    // Free room at the end of the buffer, for reading straight into it;
    // commitAppended() then takes the bytes that were put there.
    char* appendSpace(qsizetype& room);
    bool commitAppended(qsizetype size);
    // Up to `most` bytes of `input` copied into the file in the kernel,
    // without passing through this process (see JoinInput::copyInto): the
    // count; 0 where nothing was copied this time (read a block, then try
    // again); kNotCopied where this input cannot be copied into this output
    // (read the rest); -1 once writing failed.
    qint64 copyFrom(JoinInput& input, qint64 most, std::optional<char>& lastByte);

    // Opens the file the bytes go to, ahead of the first write; false when it
    // cannot be (error() tells why).
    bool open() { return ensureOpen(); }
    // See OutputFile::fileWrittenInto(); nothing before open().
    std::optional<FileIdentity> fileWrittenInto() const {
        return opened_ && !failed_ ? file_->fileWrittenInto() : std::nullopt;
    }
    bool commit();
    // What was appended handed to the file now (following writes entry by
    // entry); false once writing has failed.
    bool flush();
    bool failed() const { return failed_; }
    // Whether everything appended can be dropped to write it again, and doing
    // so (see OutputFile::takeBack).
    bool canTakeBack() { return ensureOpen() && file_->canTakeBack(); }
    bool takeBack();

    // Records for a later round of the join (see join_rounds.cpp): each
    // record starts with its instant, every append within it is a chunk (its
    // length, then its bytes), and an empty chunk ends it.
    void writeRecords() { records_ = true, directLimit_ = -1; }
    bool writesRecords() const { return records_; }
    void beginRecord(const LogInstant& time);
    void endRecord();
    const QString& name() const { return path_; }
    // Why writing failed, with the output's name as its path.
    const IoError& error() const { return error_; }

  private:
    bool appendThroughFile(const char* data, qsizetype size);
    bool ensureOpen();
    bool writeAll(const char* data, qsizetype size);
    void noteWritten(qint64 bytes);
    void fail(const IoError& error);

    bool appendBytes(const char* data, qsizetype size);

    QString path_;
    std::unique_ptr<OutputFile> file_;
    qsizetype directLimit_ = kBufferSize;  // appends that stay below it are copied inline
    bool records_ = false;
    bool opened_ = false;
    std::vector<char> buffer_;
    qsizetype used_ = 0;
    qint64 written_ = 0;      // bytes handed to the file so far
    qint64 writtenBack_ = 0;  // of which the disk was asked to take
    IoError error_;
    bool failed_ = false;
};

}  // namespace varrowby
