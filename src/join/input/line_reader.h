#pragma once

#include "join/input/join_input.h"
#include "join/input/read_ahead.h"
#include "platform/signals/signal_policy.h"

#include <QString>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace varrowby {

// Reads one file line by line through a buffer of its own, which never grows:
// a line longer than the buffer comes in pieces. LF and CR LF end a line; a
// terminator at the very end starts no further line; an empty file is one
// empty line; a lone CR is an ordinary byte. A small file is read whole when
// it starts, and closed at once. A large plain file is read through a mapping
// of it instead, with no copy: a line longer than kMappedPiece comes in
// pieces, and a file cut short meanwhile fails: its lost pages read as
// zeros, and a piece looked for among them is not handed on.
class LineReader {
  public:
    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The input to read lines from; open it, then start().
    JoinInput& input() { return input_; }
    // Starts reading the opened input with a buffer of about `bufferSize`;
    // false when it cannot be read (error() tells why). With `readAhead`, a
    // large plain file has its next block read on a thread of its own while
    // the lines of the block before are worked on.
    bool start(qsizetype bufferSize, bool readAhead = false);

    // The next line's first piece: the whole line, or as much of it as the
    // buffer holds (always its first 32 KiB or more). `last` tells whether the
    // line ends with this piece. Valid until the next call. False at the end
    // of the file or on a read error (error() is then set).
    bool nextLine(std::string_view& piece, bool& last) {
        if (nextMappedLine(piece)) {
            last = true;
            return true;
        }
        return nextLineThroughBlocks(piece, last);
    }
    // Whether the LF that ended the line just read stands right after it in
    // memory (no CR before it): the line and its LF are then one span.
    bool lfFollows() const { return lfFollows_; }
    // The next piece of a line whose last piece has not come yet.
    bool nextPiece(std::string_view& piece, bool& last);
    // Passes over the rest of the current line; false on a read error.
    bool skipRest();

    // Back to the file's first line. A file still whole in the buffer is not
    // read again; any other input must have been told to keep for rewind.
    bool rewind();

    // Read through for good (its lines are kept elsewhere now): the buffers
    // and the input go.
    void letGo();

    // Why reading failed, or nothing. While a block is read ahead the input
    // belongs to that thread and is not looked at: reading stops at the first
    // failure, so none can be known from before, and this one shows when the
    // block is taken.
    const QString& error() const {
        static const QString none;
        return ahead_ && ahead_->inFlight() ? none : input_.error();
    }
    // Bytes of content read so far.
    qint64 contentBytes() const { return contentBytes_; }

    // Files from this size on are read through a mapping, in pieces of at
    // most kMappedPiece, where few files are read side by side (a buffer of
    // kMappedPiece or more asked for): the pages read are let go behind the
    // reader, as a buffer would be reused. A mapping costs more to set up
    // than reading a small file does (4,096 files of 100 KB merged 17 %
    // slower mapped).
    static constexpr qint64 kMappedFrom = qint64(1) << 20;
    static constexpr qsizetype kMappedPiece = qsizetype(1) << 20;

  private:
    bool nextLineThroughBlocks(std::string_view& piece, bool& last);
    // A mapped file's next line found through the mask of its line ends; false
    // where the line needs more than that (its end kQuickReach or more ahead,
    // progress to tell, pages to let go, a cut page) and is found the long way.
    bool nextMappedLine(std::string_view& piece) {
        if (begin_ >= quickUpTo_) return false;
        std::uint64_t ends = lineEnds_;
        qsizetype block = endsBlock_;
        while (ends == 0) {
            block += kEndsBlock;
            // A long line's end is searched for by memchr, faster over many blocks.
            if (block >= quickUpTo_ || block - begin_ >= kQuickReach) return false;
            ends = lineEndsIn(mapped_ + block);
            // Asked for ahead while this block's lines are worked on (a
            // prefetch never faults, past the file's end neither).
            __builtin_prefetch(mapped_ + block + 2048);
        }
        const qsizetype at = block + std::countr_zero(ends);
        if (at >= quickUpTo_ || ownMappedPagesReplaced() != pagesReplacedSeen_) return false;
        lineEnds_ = ends & (ends - 1);
        endsBlock_ = block;
        lineUpTo(mapped_, at, piece);
        return true;
    }
    void armQuickLines();
    static constexpr qsizetype kEndsBlock = 64;
    static constexpr qsizetype kQuickReach = 512;
    // The LFs of the aligned 64-byte block, by bit.
    static std::uint64_t lineEndsIn(const char* block) {
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n');
        const auto* at = reinterpret_cast<const __m128i*>(block);
        const auto bits = [&](int k) {
            const __m128i same = _mm_cmpeq_epi8(_mm_load_si128(at + k), lf);
            return std::uint64_t(unsigned(_mm_movemask_epi8(same)));
        };
        return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
#else
        std::uint64_t ends = 0;
        for (int k = 0; k < kEndsBlock; ++k) ends |= std::uint64_t(block[k] == '\n') << k;
        return ends;
#endif
    }
    bool fill();
    bool fillAhead();
    bool take(std::string_view& piece, bool& last, bool lineStart);
    // The line from begin_ to its LF at `at`, without the LF and a CR before
    // it; reading goes on after the LF.
    void lineUpTo(const char* data, qsizetype at, std::string_view& piece) {
        qsizetype stop = at;
        lfFollows_ = !(stop > begin_ && data[stop - 1] == '\r');
        stop -= lfFollows_ ? 0 : 1;
        piece = std::string_view(data + begin_, size_t(stop - begin_));
        begin_ = at + 1;
    }
    bool map(int fd, qint64 size);
    void unmap();
    bool takeMapped(std::string_view& piece, bool& last, bool lineStart);
    bool mappedStillWhole();
    void tellRead();
    void stopReadingAhead();

    JoinInput input_;
    std::vector<char> buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    qint64 discarded_ = 0;  // bytes that left the buffer's front
    bool atEnd_ = false;
    bool anyLine_ = false;
    bool inLine_ = false;  // the current line has pieces still to come
    qint64 contentBytes_ = 0;

    // Reading ahead: the next block comes into `spare_` behind room for the
    // unread rest of the current one, and the two buffers change places.
    std::vector<char> spare_;
    std::unique_ptr<ReadAhead> ahead_;  // last: it goes first, before what it writes into
    qsizetype spareBegin_ = 0;          // a block read into the spare buffer and not yet taken
    qsizetype spareEnd_ = 0;
    bool swapped_ = false;  // the file's first byte may no longer be at the buffer's front

    // Reading through a mapping: the whole file from `mapped_`, begin_ and
    // end_ counting from there.
    const char* mapped_ = nullptr;
    unsigned pagesReplacedSeen_ = 0;
    qint64 countedUpTo_ = 0;  // told as read
    qsizetype letGoUpTo_ = 0;  // pages before this were let go
    // Lines before quickUpTo_ need nothing but their end found: the LFs of the
    // 64-byte block at endsBlock_ not yet passed are the bits of lineEnds_.
    qsizetype quickUpTo_ = 0;
    qsizetype endsBlock_ = 0;
    std::uint64_t lineEnds_ = 0;
    bool lfFollows_ = false;
};

}  // namespace varrowby
