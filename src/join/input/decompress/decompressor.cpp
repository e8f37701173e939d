#include "join/input/decompress/decompressor.h"

#include <string>
#include <string_view>

namespace varrowby {

QString tooMuchMemoryMessage(std::uint64_t limit) {
    const std::uint64_t mebibyte = std::uint64_t(1) << 20;
    return QStringLiteral("needs more than %1 MB to decompress").arg((limit + mebibyte - 1) / mebibyte);
}

std::unique_ptr<Decompressor> decompressorFor(const char* head, std::size_t size) {
    const std::string_view start(head, size);
    // gzip's magic and its only compression method, deflate.
    if (start.starts_with(std::string_view("\x1f\x8b\x08", 3))) return makeGzipDecompressor();
    // bzip2: "BZh", the block size 1 to 9, then a block's magic (the digits of
    // pi) or, for an empty stream, the end's (those of the square root of pi).
    if (start.size() >= 10 && start.starts_with("BZh") && start[3] >= '1' && start[3] <= '9' &&
        (start.substr(4, 6) == std::string_view("\x31\x41\x59\x26\x53\x59", 6) ||
         start.substr(4, 6) == std::string_view("\x17\x72\x45\x38\x50\x90", 6)))
        return makeBzip2Decompressor();
    if (start.starts_with(std::string_view("\xfd"
                                           "7zXZ\0",
                                           6)))
        return makeXzDecompressor();
    if (start.starts_with(std::string_view("\x28\xb5\x2f\xfd", 4))) return makeZstdDecompressor();
    return nullptr;
}

bool mayBeginCompressedData(const char* head, std::size_t size) {
    const std::string_view start(head, size);
    const auto begins = [&](std::string_view signature) {
        return start.size() < signature.size() && signature.starts_with(start);
    };
    if (begins(std::string_view("\x1f\x8b\x08", 3)) || begins(std::string_view("\xfd" "7zXZ\0", 6)) ||
        begins(std::string_view("\x28\xb5\x2f\xfd", 4)))
        return true;
    // bzip2: "BZh", a digit, then one of two magic numbers.
    for (const char* magic : {"\x31\x41\x59\x26\x53\x59", "\x17\x72\x45\x38\x50\x90"}) {
        std::string signature = std::string("BZh") + (size > 3 ? start[3] : '1') + magic;
        if (size > 3 && (start[3] < '1' || start[3] > '9')) continue;
        if (begins(signature)) return true;
    }
    return false;
}

}  // namespace varrowby
