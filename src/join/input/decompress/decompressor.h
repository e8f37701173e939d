#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace varrowby {

// One compression format's decoder, fed and drained by the input reader. A
// file may hold several streams one after another (gzip members, concatenated
// files): each is begun anew.
class Decompressor {
  public:
    enum class Step { Going, StreamEnded, Failed, TooMuchMemory };

    virtual ~Decompressor() = default;
    // Starts a stream: the file's first, or one after a stream that ended.
    virtual bool begin() = 0;
    // Decompresses what it can from `in` into `out`, moving both on.
    virtual Step run(const unsigned char*& in, std::size_t& inLeft, char*& out,
                     std::size_t& outLeft) = 0;
    // Why the last step failed.
    virtual QString error() const = 0;
    // The format's name, as messages give it: "gzip", "bzip2", "xz", "zstd".
    virtual const char* format() const = 0;
    // The most memory a stream may ask for (see Step::TooMuchMemory); gzip
    // and bzip2 need little by design and never ask.
    virtual std::uint64_t memoryLimit() const { return 0; }
};

// The decoder for the format a file's first bytes announce, each by its full
// signature: gzip (1f 8b 08), bzip2 ("BZh", level, block or end magic), xz
// (fd 37 7a 58 5a 00) or zstd (28 b5 2f fd); nothing for a file that is read
// as it is.
std::unique_ptr<Decompressor> decompressorFor(const char* head, std::size_t size);
// Whether these first bytes, too few to tell, may still grow into a
// compressed format's signature: a file being written is decided only then.
bool mayBeginCompressedData(const char* head, std::size_t size);
// Bytes needed to tell the format.
inline constexpr std::size_t kLongestSignature = 10;

// What one stream's decoder may take is what the format's own tool grants
// by default: xz any preset up to -9 (a 64 MiB dictionary), zstd windows up
// to 128 MiB (--long=27). A stream that asks for more is a bomb, refused as
// damaged data is, with this message.
QString tooMuchMemoryMessage(std::uint64_t limit);

// One per format, each in its own file.
std::unique_ptr<Decompressor> makeGzipDecompressor();
std::unique_ptr<Decompressor> makeBzip2Decompressor();
std::unique_ptr<Decompressor> makeXzDecompressor();
std::unique_ptr<Decompressor> makeZstdDecompressor();

}  // namespace varrowby
