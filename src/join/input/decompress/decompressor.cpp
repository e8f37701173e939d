#include "join/input/decompress/decompressor.h"

#include <string_view>

namespace varrowby {

std::unique_ptr<Decompressor> decompressorFor(const char* head, std::size_t size) {
    const std::string_view start(head, size);
    if (start.starts_with(std::string_view("\x1f\x8b", 2))) return makeGzipDecompressor();
    if (start.starts_with("BZh")) return makeBzip2Decompressor();
    if (start.starts_with(std::string_view("\xfd"
                                           "7zXZ\0",
                                           6)))
        return makeXzDecompressor();
    if (start.starts_with(std::string_view("\x28\xb5\x2f\xfd", 4))) return makeZstdDecompressor();
    return nullptr;
}

}  // namespace varrowby
