#include "join/line_reader.h"

#include <algorithm>
#include <cstring>

namespace varrowby {

bool LineReader::start(qsizetype bufferSize) {
    // Room for the whole file when it is small, so its handle need not stay open.
    const qint64 size = input_.knownSize();
    const qsizetype room = size >= 0 && size < bufferSize ? qsizetype(size) + 1 : bufferSize;
    buffer_.resize(size_t(std::max<qsizetype>(room, 16)));
    if (!fill()) return error().isEmpty();
    if (size >= 0 && contentBytes_ == size) {  // all read: let the handle go now
        atEnd_ = true;
        input_.close();
    }
    return true;
}

// Moves the unread rest to the front and reads more after it, growing the
// buffer when one line fills all of it. False at the end of the file or on error.
bool LineReader::fill() {
    if (atEnd_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, size_t(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == qsizetype(buffer_.size())) buffer_.resize(buffer_.size() * 2);
    const qint64 got = input_.read(buffer_.data() + end_, qint64(buffer_.size()) - end_);
    if (got <= 0) {
        atEnd_ = true;
        input_.close();
        return false;
    }
    end_ += got;
    contentBytes_ += got;
    return true;
}

bool LineReader::next(std::string_view& line) {
    qsizetype searched = begin_;
    for (;;) {
        const char* data = buffer_.data();
        if (const void* lf = std::memchr(data + searched, '\n', size_t(end_ - searched))) {
            const qsizetype at = static_cast<const char*>(lf) - data;
            qsizetype stop = at;
            if (stop > begin_ && data[stop - 1] == '\r') --stop;
            line = std::string_view(data + begin_, size_t(stop - begin_));
            begin_ = at + 1;
            anyLine_ = true;
            return true;
        }
        searched = end_ - begin_;  // the part already searched keeps its place
        if (!fill()) {
            if (!error().isEmpty()) return false;
            if (begin_ < end_ || !anyLine_) {
                // The last line has no terminator (or the file is empty).
                line = std::string_view(buffer_.data() + begin_, size_t(end_ - begin_));
                begin_ = end_;
                anyLine_ = true;
                return true;
            }
            return false;
        }
    }
}

}  // namespace varrowby
