/*
 * Keeps bytes in memory_ until they would pass kMemoryBound. After that, every later byte goes to
 * a temporary file, at offsets counted from where memory ends. readAt serves offsets below
 * memory_.size() from memory and the rest from the file.
 */
#include "join/input/spill_file.h"

#include "platform/files/io_error.h"
#include "platform/output/unnamed_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace varrowby {

SpillFile::~SpillFile() {
    if (fd_ >= 0) closeFile(fd_);
}

bool SpillFile::openFile() {
    fd_ = openTemporaryFile();
    if (fd_ < 0) error_ = describeError(errno);
    return fd_ >= 0;
}

bool SpillFile::append(const char* data, qint64 size) {
    // With 10 MiB held, a 7 MiB append goes to the file at offset 0, since 17 MiB passes the 16
    // MiB bound. Once the file is open, even small appends go there, which keeps the bytes in
    // order.
    if (size_ + size <= kMemoryBound && fd_ < 0) {
        memory_.append(data, size);
        size_ += size;
        return true;
    }
    if (fd_ < 0 && !openFile()) return false;
    if (!writeAllAt(fd_, data, size_t(size), size_ - memory_.size())) {
        error_ = describeError(errno);
        return false;
    }
    size_ += size;
    return true;
}

qint64 SpillFile::readAt(qint64 offset, char* into, qint64 room) {
    // A read never crosses from memory into the file. It stops short at the boundary, and the next
    // call, at the larger offset, goes on from the file.
    if (offset < memory_.size()) {
        const qint64 count = std::min(room, qint64(memory_.size()) - offset);
        std::memcpy(into, memory_.constData() + offset, size_t(count));
        return count;
    }
    if (fd_ < 0 || offset >= size_) return 0;
    const qint64 got = varrowby::readAt(fd_, into, size_t(std::min(room, size_ - offset)),
                                        offset - memory_.size());
    if (got < 0) error_ = describeError(errno);
    return got;
}

}  // namespace varrowby
