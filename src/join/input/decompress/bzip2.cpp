// bzip2 through libbz2.
#include "join/input/decompress/decompressor.h"

#include <bzlib.h>
#include <algorithm>

namespace varrowby {

namespace {

// Adapts libbz2 to the Decompressor calls: begin() sets up a fresh decoder for each stream, run()
// feeds it slices of the caller's buffers, and end() releases the decoder once the stream is done
// or the object goes.
class Bzip2Decompressor : public Decompressor {
  public:
    ~Bzip2Decompressor() override { end(); }
    bool begin() override {
        // A begin after a stream that ended releases the old decoder before starting again; ready_
        // makes sure only an initialised stream is ever ended.
        end();
        stream_ = bz_stream{};
        ready_ = BZ2_bzDecompressInit(&stream_, 0, 0) == BZ_OK;
        return ready_;
    }
    Step run(const unsigned char*& in, std::size_t& inLeft, char*& out,
             std::size_t& outLeft) override {
        stream_.next_in = const_cast<char*>(reinterpret_cast<const char*>(in));
        // avail_in is an unsigned int, so the slice is capped at 2^30 bytes; anything beyond that
        // stays in inLeft for the next call.
        stream_.avail_in = unsigned(std::min<std::size_t>(inLeft, 1u << 30));
        stream_.next_out = out;
        stream_.avail_out = unsigned(std::min<std::size_t>(outLeft, 1u << 30));
        const unsigned inGiven = stream_.avail_in, outGiven = stream_.avail_out;
        const int result = BZ2_bzDecompress(&stream_);
        in += inGiven - stream_.avail_in;
        inLeft -= inGiven - stream_.avail_in;
        out += outGiven - stream_.avail_out;
        outLeft -= outGiven - stream_.avail_out;
        if (result == BZ_STREAM_END) return Step::StreamEnded;
        if (result == BZ_OK) return Step::Going;
        // Every other result, such as a data or magic error, fails the stream and reports libbz2's
        // numeric code.
        error_ = QStringLiteral("bzip2 error %1").arg(result);
        return Step::Failed;
    }
    QString error() const override { return error_; }
    const char* format() const override { return "bzip2"; }

  private:
    void end() {
        if (ready_) BZ2_bzDecompressEnd(&stream_);
        ready_ = false;
    }

    bz_stream stream_{};
    bool ready_ = false;
    QString error_;
};

}  // namespace

std::unique_ptr<Decompressor> makeBzip2Decompressor() {
    return std::make_unique<Bzip2Decompressor>();
}

}  // namespace varrowby
