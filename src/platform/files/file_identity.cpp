#include "platform/files/file_identity.h"

#include <sys/stat.h>

namespace varrowby {

std::optional<FileIdentity> regularFileIdentity(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

}  // namespace varrowby
