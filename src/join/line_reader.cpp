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
    while (size >= 0 && contentBytes_ < size && end_ < qsizetype(buffer_.size()) && fill()) {
    }
    if (!error().isEmpty()) return false;
    if (size >= 0 && contentBytes_ == size) {  // all read: let the handle go now
        atEnd_ = true;
        input_.close();
    }
    return true;
}

// Moves the unread rest to the front and reads more after it. False at the
// end of the file or on error.
bool LineReader::fill() {
    if (atEnd_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, size_t(end_ - begin_));
        discarded_ += begin_;
        end_ -= begin_;
        begin_ = 0;
    }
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

bool LineReader::take(std::string_view& piece, bool& last, bool lineStart) {
    qsizetype searched = begin_;
    for (;;) {
        const char* data = buffer_.data();
        if (const void* lf = std::memchr(data + searched, '\n', size_t(end_ - searched))) {
            const qsizetype at = static_cast<const char*>(lf) - data;
            qsizetype stop = at;
            if (stop > begin_ && data[stop - 1] == '\r') --stop;
            piece = std::string_view(data + begin_, size_t(stop - begin_));
            begin_ = at + 1;
            inLine_ = false;
            last = true;
            return true;
        }
        if (!atEnd_ && (begin_ > 0 || end_ < qsizetype(buffer_.size()))) {
            searched = end_ - begin_;  // the part already searched keeps its place
            fill();
            continue;
        }
        if (atEnd_) {
            if (!error().isEmpty()) return false;
            // A terminator at the very end starts no further line, but an
            // empty file is one empty line.
            if (lineStart && begin_ == end_ && anyLine_) return false;
            piece = std::string_view(buffer_.data() + begin_, size_t(end_ - begin_));
            begin_ = end_;
            inLine_ = false;
            last = true;
            return true;
        }
        // The buffer is full of one line: hand it on, all but a CR at its
        // end, which may be the first half of the line's CR LF.
        qsizetype stop = end_;
        if (data[stop - 1] == '\r') --stop;
        piece = std::string_view(data + begin_, size_t(stop - begin_));
        begin_ = stop;
        inLine_ = true;
        last = false;
        return true;
    }
}

bool LineReader::nextLine(std::string_view& piece, bool& last) {
    if (inLine_ && !skipRest()) return false;
    if (!take(piece, last, true)) return false;
    anyLine_ = true;
    return true;
}

bool LineReader::nextPiece(std::string_view& piece, bool& last) {
    if (!inLine_) return false;
    return take(piece, last, false);
}

bool LineReader::skipRest() {
    std::string_view piece;
    bool last = false;
    while (inLine_)
        if (!take(piece, last, false)) return false;
    return true;
}

bool LineReader::rewind() {
    inLine_ = false;
    anyLine_ = false;
    if (discarded_ == 0) {  // everything read so far is still in the buffer
        begin_ = 0;
        return true;
    }
    if (!input_.rewind()) return false;
    begin_ = end_ = 0;
    discarded_ = 0;
    contentBytes_ = 0;
    atEnd_ = false;
    return true;
}

}  // namespace varrowby
