#pragma once

#include <cstdint>
#include <optional>

namespace varrowby {

// Which file a descriptor or a name leads to, whatever it is called: its
// device and inode. Two equal identities are the same file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of a regular file behind a descriptor; nothing for a pipe, a
// terminal, a device or a closed descriptor, which cannot be read back.
std::optional<FileIdentity> regularFileIdentity(int fd);

}  // namespace varrowby
