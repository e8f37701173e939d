/*
 * Reads the device, inode, size and type of a file, through fstat on a descriptor or through stat
 * on a name, which follows links. Each failure, or any case that is not a regular file where one
 * is required, becomes nothing or -1.
 */
#include "platform/files/file_identity.h"

#include <sys/stat.h>

namespace varrowby {

std::optional<FileIdentity> regularFileIdentity(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

std::optional<NamedFile> namedFile(const QByteArray& nativePath) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0) return std::nullopt;
    // Here regularity is recorded rather than required, so a folder or a device still yields its
    // identity and size.
    return NamedFile{{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)},
                     qint64(info.st_size),
                     S_ISREG(info.st_mode)};
}

qint64 regularFileSizeOf(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return qint64(info.st_size);
}

}  // namespace varrowby
