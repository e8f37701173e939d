#include "join/input/line_reader.h"

#include "join/input/vector_state.h"
#include "platform/signals/signal_policy.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace varrowby {

LineReader::~LineReader() {
    stopReadingAhead();
    unmap();
}

void LineReader::unmap() {
    quickUpTo_ = 0;
    if (!mapped_) return;
    forgetOwnMapping(mapped_);
    ::munmap(const_cast<char*>(mapped_), size_t(end_));
    mapped_ = nullptr;
}

bool LineReader::start(qsizetype bufferSize, bool readAhead) {
    // Room for the whole file when it is small, so its handle need not stay open.
    const qint64 size = input_.knownSize();
    if (const int fd = input_.mappableDescriptor();
        fd >= 0 && size >= kMappedFrom && bufferSize >= kMappedPiece && map(fd, size))
        return true;
    if (readAhead && size > 4 * bufferSize) {
        spare_.resize(size_t(bufferSize));
        input_.countLater(true);  // the counter is told on this thread
        ahead_ = std::make_unique<ReadAhead>(
            [this](char* into, qint64 room) { return input_.read(into, room); });
    }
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
    if (ahead_) return fillAhead();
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
    clearWideVectorState();
    return true;
}

// The same with the next block read ahead: the block that came into the spare
// buffer (while the lines before were worked on) takes the unread rest in
// front of it and becomes the buffer; the next block is then asked for.
bool LineReader::fillAhead() {
    const qsizetype capacity = qsizetype(buffer_.size());
    const qsizetype headroom = capacity / 2;
    if (spareBegin_ == spareEnd_) {
        if (atEnd_) return false;
        const qint64 got = ahead_->inFlight()
                               ? ahead_->finish()
                               : input_.read(spare_.data() + headroom, capacity - headroom);
        input_.tellCounted();
        if (got <= 0) {
            atEnd_ = true;
            input_.close();
            return false;
        }
        spareBegin_ = headroom;
        spareEnd_ = headroom + got;
    }
    const qsizetype rest = end_ - begin_;
    discarded_ += begin_;
    if (rest <= spareBegin_) {  // the rest fits in front of the new block
        std::memcpy(spare_.data() + spareBegin_ - rest, buffer_.data() + begin_, size_t(rest));
        buffer_.swap(spare_);
        begin_ = spareBegin_ - rest;
        end_ = spareEnd_;
        contentBytes_ += spareEnd_ - spareBegin_;
        spareBegin_ = spareEnd_ = 0;
        swapped_ = true;
    } else {  // a long rest: it goes to the front, and as much of the block as fits after it
        std::memmove(buffer_.data(), buffer_.data() + begin_, size_t(rest));
        begin_ = 0;
        const qsizetype taken = std::min(capacity - rest, spareEnd_ - spareBegin_);
        std::memcpy(buffer_.data() + rest, spare_.data() + spareBegin_, size_t(taken));
        end_ = rest + taken;
        spareBegin_ += taken;
        contentBytes_ += taken;
        if (spareBegin_ == spareEnd_) spareBegin_ = spareEnd_ = 0;
    }
    if (spareBegin_ == spareEnd_ && !atEnd_)
        ahead_->start(spare_.data() + headroom, capacity - headroom);
    clearWideVectorState();
    return true;
}

// The whole file mapped; false where it cannot be (it is then read).
bool LineReader::map(int fd, qint64 size) {
    pagesReplacedSeen_ = ownMappedPagesReplaced();
    void* mapping = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping == MAP_FAILED) return false;
    // A page cut away reads as zeros, and is counted.
    if (!noteOwnMapping(mapping, size_t(size))) {
        ::munmap(mapping, size_t(size));
        return false;
    }
    ::madvise(mapping, size_t(size), MADV_SEQUENTIAL);
    mapped_ = static_cast<const char*>(mapping);
    begin_ = 0;
    end_ = qsizetype(size);
    contentBytes_ = size;
    atEnd_ = true;
    return true;
}

// Pages of some mapped file read as zeros since this reader last looked:
// false, with the input failed, when they were this file's.
bool LineReader::mappedStillWhole() {
    pagesReplacedSeen_ = ownMappedPagesReplaced();
    if (regularFileSizeOf(input_.mappableDescriptor()) >= qint64(end_)) return true;
    input_.refuse(QStringLiteral("the file was cut short while it was read"));
    return false;
}

// Lines from here on are found through the mask of line ends while nothing
// else is due: up to the next megabyte's progress, the next pages to let go,
// and short of the file's last byte (its last line is found the long way);
// not while a line's pieces are still to come.
void LineReader::armQuickLines() {
    quickUpTo_ = inLine_ ? 0
                         : std::min({countedUpTo_ + kMappedPiece, letGoUpTo_ + 2 * kMappedPiece,
                                     end_ - 1});
    if (begin_ >= quickUpTo_) return;
    // The mapping starts on a page, so no aligned block reaches past its last one.
    endsBlock_ = begin_ & ~(kEndsBlock - 1);
    lineEnds_ = lineEndsIn(mapped_ + endsBlock_) & (~std::uint64_t(0) << (begin_ - endsBlock_));
}

// Progress hears of each megabyte read, as it would of each block: before
// the next piece is looked for, so that whatever the host does meanwhile
// comes before the piece's pages are looked at.
void LineReader::tellRead() {
    countedUpTo_ = begin_;
    input_.countReadUpTo(begin_);
}

bool LineReader::takeMapped(std::string_view& piece, bool& last, bool lineStart) {
    if (begin_ - countedUpTo_ >= kMappedPiece) tellRead();
    if (ownMappedPagesReplaced() != pagesReplacedSeen_ && !mappedStillWhole()) return false;
    const char* data = mapped_;
    // The pages before the piece handed on last are done with.
    static const qsizetype pageSize = qsizetype(::sysconf(_SC_PAGESIZE));
    if (begin_ - letGoUpTo_ >= 2 * kMappedPiece) {
        const qsizetype upTo = (begin_ - kMappedPiece) / pageSize * pageSize;
        ::madvise(const_cast<char*>(data) + letGoUpTo_, size_t(upTo - letGoUpTo_), MADV_DONTNEED);
        letGoUpTo_ = upTo;
    }
    const qsizetype rest = end_ - begin_;
    const qsizetype searched = std::min(rest, kMappedPiece);
    const void* lf = std::memchr(data + begin_, '\n', size_t(searched));
    // A page cut away under the search read as zeros: nothing of it goes on.
    if (ownMappedPagesReplaced() != pagesReplacedSeen_ && !mappedStillWhole()) return false;
    if (lf) {
        lineUpTo(data, static_cast<const char*>(lf) - data, piece);
        last = true;
    } else if (rest <= kMappedPiece) {  // the last line, without a line end
        if (lineStart && rest == 0 && anyLine_) return false;
        piece = std::string_view(data + begin_, size_t(rest));
        begin_ = end_;
        last = true;
        lfFollows_ = false;
    } else {  // a long line: a piece of it, all but a CR that may begin its CR LF
        qsizetype stop = begin_ + kMappedPiece;
        if (data[stop - 1] == '\r') --stop;
        piece = std::string_view(data + begin_, size_t(stop - begin_));
        begin_ = stop;
        last = false;
        lfFollows_ = false;
    }
    inLine_ = !last;
    if (begin_ == end_ && countedUpTo_ != end_) tellRead();
    armQuickLines();
    return true;
}

void LineReader::letGo() {
    unmap();
    stopReadingAhead();
    ahead_.reset();
    std::vector<char>().swap(buffer_);
    std::vector<char>().swap(spare_);
    begin_ = end_ = 0;
    atEnd_ = true;
    input_.forgetRewind();
    input_.close();
}

void LineReader::stopReadingAhead() {
    if (ahead_ && ahead_->inFlight()) {
        ahead_->finish();
        input_.tellCounted();
    }
    spareBegin_ = spareEnd_ = 0;
}

bool LineReader::take(std::string_view& piece, bool& last, bool lineStart) {
    qsizetype searched = begin_;
    for (;;) {
        const char* data = buffer_.data();
        if (const void* lf = std::memchr(data + searched, '\n', size_t(end_ - searched))) {
            lineUpTo(data, static_cast<const char*>(lf) - data, piece);
            inLine_ = false;
            last = true;
            return true;
        }
        // The rest of a line that does not end in the buffer is moved to the
        // buffer's front and read on behind, unless it is long: a long line is
        // handed on where it stands, in pieces (a 2 MB line is not moved at
        // every block), as is one that fills the buffer.
        constexpr qsizetype kLongPiece = qsizetype(64) << 10;
        if (!atEnd_ && (begin_ > 0 || end_ < qsizetype(buffer_.size())) &&
            end_ - begin_ < kLongPiece) {
            const qsizetype searchedBytes = end_ - begin_;
            fill();
            searched = begin_ + searchedBytes;  // the part already searched, where it stands now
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
            lfFollows_ = false;
            return true;
        }
        // A long line or a full buffer: handed on, all but a CR at its end,
        // which may be the first half of the line's CR LF.
        qsizetype stop = end_;
        if (data[stop - 1] == '\r') --stop;
        piece = std::string_view(data + begin_, size_t(stop - begin_));
        begin_ = stop;
        inLine_ = true;
        last = false;
        lfFollows_ = false;
        return true;
    }
}

bool LineReader::nextLineThroughBlocks(std::string_view& piece, bool& last) {
    if (inLine_ && !skipRest()) return false;
    if (!(mapped_ ? takeMapped(piece, last, true) : take(piece, last, true))) return false;
    anyLine_ = true;
    return true;
}

bool LineReader::nextPiece(std::string_view& piece, bool& last) {
    if (!inLine_) return false;
    return mapped_ ? takeMapped(piece, last, false) : take(piece, last, false);
}

bool LineReader::skipRest() {
    std::string_view piece;
    bool last = false;
    while (inLine_)
        if (!(mapped_ ? takeMapped(piece, last, false) : take(piece, last, false))) return false;
    return true;
}

bool LineReader::rewind() {
    inLine_ = false;
    anyLine_ = false;
    stopReadingAhead();
    // Everything read so far is still in the buffer, or the mapping.
    if (mapped_ || (discarded_ == 0 && !swapped_)) {
        begin_ = 0;
        letGoUpTo_ = 0;  // pages let go come back from the file as they are read
        quickUpTo_ = 0;
        return true;
    }
    if (!input_.rewind()) return false;
    begin_ = end_ = 0;
    discarded_ = 0;
    swapped_ = false;
    contentBytes_ = 0;
    atEnd_ = false;
    return true;
}

}  // namespace varrowby
