#pragma once

#include <QByteArray>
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

// What a name leads to now (links followed): its identity and size; nothing
// when it leads nowhere (errno tells why).
struct NamedFile {
    FileIdentity identity;
    qint64 size = 0;
    bool regular = false;
};
std::optional<NamedFile> namedFile(const QByteArray& nativePath);
// The size of the regular file behind a descriptor; -1 for anything else.
qint64 regularFileSizeOf(int fd);

}  // namespace varrowby
