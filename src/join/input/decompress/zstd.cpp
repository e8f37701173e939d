// zstd through libzstd.
#include "join/input/decompress/decompressor.h"

#define ZSTD_STATIC_LINKING_ONLY  // ZSTD_WINDOWLOG_LIMIT_DEFAULT
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>

namespace varrowby {

namespace {

// The largest window zstd itself reads without being told to: 128 MiB
// (--long=27).
constexpr int kWindowLogMax = ZSTD_WINDOWLOG_LIMIT_DEFAULT;

class ZstdDecompressor : public Decompressor {
  public:
    ~ZstdDecompressor() override { ZSTD_freeDCtx(context_); }
    bool begin() override {
        if (!context_) {
            context_ = ZSTD_createDCtx();
            // A window beyond the limit is refused rather than allocated.
            if (context_ &&
                ZSTD_isError(ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, kWindowLogMax)))
                return false;
        }
        return context_ && !ZSTD_isError(ZSTD_DCtx_reset(context_, ZSTD_reset_session_only));
    }
    Step run(const unsigned char*& in, std::size_t& inLeft, char*& out,
             std::size_t& outLeft) override {
        // A block's room at a time: a call that fails tells nothing of what
        // it wrote, so at most the damaged block is lost, as zstdcat loses it.
        for (;;) {
            ZSTD_inBuffer input{in, inLeft, 0};
            ZSTD_outBuffer output{out, std::min<std::size_t>(outLeft, ZSTD_BLOCKSIZE_MAX), 0};
            const std::size_t result = ZSTD_decompressStream(context_, &output, &input);
            in += input.pos;
            inLeft -= input.pos;
            out += output.pos;
            outLeft -= output.pos;
            if (ZSTD_getErrorCode(result) == ZSTD_error_frameParameter_windowTooLarge)
                return Step::TooMuchMemory;
            if (ZSTD_isError(result)) {
                error_ = QString::fromLatin1(ZSTD_getErrorName(result));
                return Step::Failed;
            }
            if (result == 0) return Step::StreamEnded;
            if (outLeft == 0 || (input.pos == 0 && output.pos == 0)) return Step::Going;
        }
    }
    QString error() const override { return error_; }
    const char* format() const override { return "zstd"; }
    std::uint64_t memoryLimit() const override { return std::uint64_t(1) << kWindowLogMax; }

  private:
    ZSTD_DCtx* context_ = nullptr;
    QString error_;
};

}  // namespace

std::unique_ptr<Decompressor> makeZstdDecompressor() {
    return std::make_unique<ZstdDecompressor>();
}

}  // namespace varrowby
