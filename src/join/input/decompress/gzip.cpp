// gzip through zlib.
#include "join/input/decompress/decompressor.h"

#include <zlib.h>
#include <algorithm>

namespace varrowby {

namespace {

class GzipDecompressor : public Decompressor {
  public:
    // Initialised once, here, with 15 + 16 in the window-bits argument, so only the gzip wrapper
    // is accepted. If this init fails, ready_ stays false and every begin() returns false.
    GzipDecompressor() {
        // 15 + 16: the gzip wrapper, and no other.
        ready_ = inflateInit2(&stream_, 15 + 16) == Z_OK;
    }
    ~GzipDecompressor() override {
        if (ready_) inflateEnd(&stream_);
    }
    // inflateReset clears the finished member's state but keeps what was allocated, so each
    // following gzip member starts clean at little cost.
    bool begin() override { return ready_ && inflateReset(&stream_) == Z_OK; }
    Step run(const unsigned char*& in, std::size_t& inLeft, char*& out,
             std::size_t& outLeft) override {
        stream_.next_in = const_cast<Bytef*>(in);
        // uInt is narrower than size_t, so each call takes at most 2^30 bytes; the reader calls
        // again for the rest.
        stream_.avail_in = uInt(std::min<std::size_t>(inLeft, 1u << 30));
        stream_.next_out = reinterpret_cast<Bytef*>(out);
        stream_.avail_out = uInt(std::min<std::size_t>(outLeft, 1u << 30));
        const uInt inGiven = stream_.avail_in, outGiven = stream_.avail_out;
        const int result = inflate(&stream_, Z_NO_FLUSH);
        in += inGiven - stream_.avail_in;
        inLeft -= inGiven - stream_.avail_in;
        out += outGiven - stream_.avail_out;
        outLeft -= outGiven - stream_.avail_out;
        if (result == Z_STREAM_END) return Step::StreamEnded;
        // Z_BUF_ERROR means no progress was possible with these buffers, not that the data is bad,
        // so the reader gives more input or more room.
        if (result == Z_OK || result == Z_BUF_ERROR) return Step::Going;
        // zlib may leave msg null, so "unknown" is used instead.
        error_ = QString::fromLatin1(stream_.msg ? stream_.msg : "unknown");
        return Step::Failed;
    }
    QString error() const override { return error_; }
    const char* format() const override { return "gzip"; }

  private:
    z_stream stream_{};
    bool ready_ = false;
    QString error_;
};

}  // namespace

std::unique_ptr<Decompressor> makeGzipDecompressor() {
    return std::make_unique<GzipDecompressor>();
}

}  // namespace varrowby
