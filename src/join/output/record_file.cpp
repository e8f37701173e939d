/*
 * RecordFile owns a descriptor to an unnamed temporary file, keeps errno from the open as its
 * error and closes the file when destroyed; a move hands over the descriptor and leaves -1 behind.
 * RecordReader reads such a file from offset 0 with positional reads through its own buffer.
 * next() takes a record's instant, and copyTo() must then walk its chunks up to the zero length
 * before next() is called again.
 */
#include "join/output/record_file.h"

#include "platform/files/io_error.h"
#include "platform/output/unnamed_file.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace varrowby {

QString temporaryName() {
    return QStringLiteral("a temporary file in ") + QFile::decodeName(temporaryFolder());
}

// errno is read straight after the open attempt and only tells something when fd_ is negative.
RecordFile::RecordFile() : fd_(openTemporaryFile()), error_(errno) {}

RecordFile::~RecordFile() {
    if (fd_ >= 0) closeFile(fd_);
}

bool RecordReader::copyTo(JoinedOutput* output) {
    for (;;) {
        std::uint32_t length = 0;
        if (!take(&length, sizeof length)) return false;
        if (length == 0) return true;
        while (length > 0) {
            if (begin_ == end_ && !fill()) return false;
            const auto piece = std::min<std::size_t>(length, end_ - begin_);
            // A null output passes over the record's bytes.
            if (output) output->append(buffer_.data() + begin_, qsizetype(piece));
            begin_ += piece;
            length -= std::uint32_t(piece);
        }
    }
}

bool RecordReader::take(void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        if (begin_ == end_ && !fill()) return false;
        const std::size_t piece = std::min(size, end_ - begin_);
        std::memcpy(bytes, buffer_.data() + begin_, piece);
        bytes += piece;
        size -= piece;
        begin_ += piece;
    }
    return true;
}

bool RecordReader::fill() {
    const qint64 got = readAt(fd_, buffer_.data(), buffer_.size(), offset_);
    if (got < 0) error_ = errno;
    // At end of file (0) this returns false and leaves error_ as it was.
    if (got <= 0) return false;
    offset_ += got;
    begin_ = 0;
    end_ = std::size_t(got);
    return true;
}

}  // namespace varrowby
