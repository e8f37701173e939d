/*
 * Appends are copied into a 1 MiB buffer, which is handed to the file in full writes when it
 * fills, on flush() and before commit(). Pieces at least the buffer's size go straight to the
 * file. In record mode each append becomes length-prefixed chunks; beginRecord() writes the
 * instant first and endRecord() writes a zero length. The first failure is kept under the output's
 * name, marks the output failed and cancels the file, and from then on the writing paths return
 * false. Every 8 MiB written, the disk is asked to start writing back.
 */
#include "join/output/joined_output.h"

#include "platform/output/writeback.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace varrowby {

JoinedOutput::JoinedOutput(QString path)
    : JoinedOutput(std::make_unique<ReplacingFile>(path), path) {}

JoinedOutput::JoinedOutput(std::unique_ptr<OutputFile> file, QString name)
    : path_(std::move(name)), file_(std::move(file)), buffer_(kBufferSize) {}

JoinedOutput::~JoinedOutput() = default;  // the file removes what was not committed

// Only the first reason is kept, so a later failure does not replace it; the path is always set to
// the output's name.
void JoinedOutput::fail(const IoError& error) {
    if (error_.reason.isEmpty()) {
        error_ = error;
        error_.path = path_;
    }
    failed_ = true;
    file_->cancel();
}

bool JoinedOutput::ensureOpen() {
    // Opening is tried only once; a later call just reports whether writing has failed since, and
    // a failed open is not retried.
    if (opened_) return !failed();
    opened_ = true;
    if (!file_->open()) {
        fail(file_->error());
        return false;
    }
    return true;
}

// A short write is followed by another, so the error that stops it is the one reported.
bool JoinedOutput::writeAll(const char* data, qsizetype size) {
    if (!ensureOpen()) return false;
    while (size > 0) {
        const qint64 written = file_->write(data, size);
        if (written <= 0) {
            // A write that returns zero or less without a reason of its own is reported as "Write
            // failed".
            fail(file_->error().reason.isEmpty() ? IoError{path_, 0, QStringLiteral("Write failed")}
                                                 : file_->error());
            return false;
        }
        data += written;
        size -= written;
        noteWritten(written);
    }
    return true;
}

void JoinedOutput::noteWritten(qint64 bytes) {
    written_ += bytes;
    // The commit waits until the file is on disk; let the disk start early.
    constexpr qint64 kWritebackStep = qint64(8) << 20;
    // For example, with writtenBack_ at 0, once 9 MiB has been written the range 0 to 9 MiB is
    // handed over and writtenBack_ becomes 9 MiB; the next request comes at 17 MiB.
    if (written_ - writtenBack_ >= kWritebackStep) {
        startWriteback(file_->handle(), writtenBack_, written_ - writtenBack_);
        writtenBack_ = written_;
    }
}

bool JoinedOutput::flush() {
    if (used_ == 0) return !failed();
    if (!writeAll(buffer_.data(), used_)) return false;
    used_ = 0;
    return true;
}

bool JoinedOutput::appendThroughFile(const char* data, qsizetype size) {
    if (failed()) return false;
    if (records_) {
        // A zero length is the record's end marker.
        if (size == 0) return true;  // an empty chunk would end the record
        // Chunks hold at most kBufferSize bytes, each with its own 4-byte length; 2.5 MiB becomes
        // chunks of 1, 1 and 0.5 MiB through the recursion below.
        const auto length = std::uint32_t(std::min<qsizetype>(size, kBufferSize));
        if (!appendBytes(reinterpret_cast<const char*>(&length), sizeof length)) return false;
        if (!appendBytes(data, length)) return false;
        return size == qsizetype(length) || appendThroughFile(data + length, size - length);
    }
    return appendBytes(data, size);
}

void JoinedOutput::beginRecord(const LogInstant& time) {
    appendBytes(reinterpret_cast<const char*>(&time.seconds), sizeof time.seconds);
    appendBytes(reinterpret_cast<const char*>(&time.nanoseconds), sizeof time.nanoseconds);
}

void JoinedOutput::endRecord() {
    const std::uint32_t end = 0;
    appendBytes(reinterpret_cast<const char*>(&end), sizeof end);
}

bool JoinedOutput::appendBytes(const char* data, qsizetype size) {
    if (failed()) return false;
    // Buffered bytes go out first, so bytes reach the file in the order they were appended.
    if (used_ + size > kBufferSize && !flush()) return false;
    // The buffer is empty here; a piece as large as the whole buffer is written from the caller's
    // memory rather than copied.
    if (size >= kBufferSize) return writeAll(data, size);
    std::memcpy(buffer_.data() + used_, data, size_t(size));
    used_ += size;
    return true;
}

char* JoinedOutput::appendSpace(qsizetype& room) {
    if (used_ == kBufferSize) flush();
    room = kBufferSize - used_;
    return buffer_.data() + used_;
}

bool JoinedOutput::commitAppended(qsizetype size) {
    used_ += size;
    // A buffer that has just filled is flushed at once, so the next appendSpace() finds room.
    return used_ < kBufferSize ? !failed() : flush();
}

qint64 JoinedOutput::copyFrom(JoinInput& input, qint64 most, std::optional<char>& lastByte) {
    // Record mode needs every append framed as chunks, so kernel copying is refused there.
    if (failed_ || records_) return kNotCopied;
    // Buffered bytes must reach the file first, or the copied bytes would land ahead of them.
    if (!flush()) return -1;
    const qint64 copied = input.copyInto(
        [this](int from, qint64& offset, qint64 size) { return file_->copyFrom(from, offset, size); },
        most, lastByte);
    if (copied > 0) noteWritten(copied);
    if (copied != -1) return copied;
    // On a read-side failure the caller falls back to reading, which reports the error.
    if (!input.error().isEmpty()) return kNotCopied;  // reading tells of it again
    fail(file_->error());
    return -1;
}

bool JoinedOutput::takeBack() {
    if (!ensureOpen()) return false;
    if (!file_->takeBack()) {
        fail(file_->error());
        return false;
    }
    // The counters restart with the file, so writeback again begins at offset 0.
    used_ = 0;
    written_ = writtenBack_ = 0;
    return true;
}

bool JoinedOutput::commit() {
    // Flushing first puts the buffered tail in the file before it is committed.
    if (!flush() || !ensureOpen()) return false;
    if (!file_->commit()) {
        fail(file_->error());
        return false;
    }
    return true;
}

}  // namespace varrowby
