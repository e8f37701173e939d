// xz through liblzma.
#include "join/input/decompress/decompressor.h"

#include <lzma.h>
#include <cstdint>

namespace varrowby {

namespace {

class XzDecompressor : public Decompressor {
  public:
    ~XzDecompressor() override { lzma_end(&stream_); }
    bool begin() override {
        // Each begin() sets the decoder up again on the same stream, with memoryLimit() as its
        // cap. Flags of 0 mean concatenated streams are not followed here; the reader calls
        // begin() again for each one.
        return lzma_stream_decoder(&stream_, memoryLimit(), 0) == LZMA_OK;
    }
    Step run(const unsigned char*& in, std::size_t& inLeft, char*& out,
             std::size_t& outLeft) override {
        stream_.next_in = in;
        // These avail fields are size_t, so unlike gzip and bzip2 no cap is needed. After the
        // call, the positions are copied back from the stream itself.
        stream_.avail_in = inLeft;
        stream_.next_out = reinterpret_cast<std::uint8_t*>(out);
        stream_.avail_out = outLeft;
        const lzma_ret result = lzma_code(&stream_, LZMA_RUN);
        in = stream_.next_in;
        inLeft = stream_.avail_in;
        out = reinterpret_cast<char*>(stream_.next_out);
        outLeft = stream_.avail_out;
        if (result == LZMA_STREAM_END) return Step::StreamEnded;
        if (result == LZMA_OK || result == LZMA_BUF_ERROR) return Step::Going;
        // A stream whose settings need more than the limit returns TooMuchMemory, so the reader
        // words the refusal with tooMuchMemoryMessage rather than error().
        if (result == LZMA_MEMLIMIT_ERROR) return Step::TooMuchMemory;
        error_ = result == LZMA_DATA_ERROR     ? QStringLiteral("xz data error")
                 : result == LZMA_FORMAT_ERROR ? QStringLiteral("not xz data")
                 : result == LZMA_MEM_ERROR    ? QStringLiteral("out of memory")
                                               : QStringLiteral("xz error %1").arg(int(result));
        return Step::Failed;
    }
    QString error() const override { return error_; }
    const char* format() const override { return "xz"; }
    // What xz -9's streams need: what xzcat reads of any preset.
    std::uint64_t memoryLimit() const override { return lzma_easy_decoder_memusage(9); }

  private:
    // LZMA_STREAM_INIT gives the stream the initial state that lzma_stream_decoder and lzma_end
    // expect.
    lzma_stream stream_ = LZMA_STREAM_INIT;
    QString error_;
};

}  // namespace

std::unique_ptr<Decompressor> makeXzDecompressor() {
    return std::make_unique<XzDecompressor>();
}

}  // namespace varrowby
