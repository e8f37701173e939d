#include "platform/files/file_tests.h"

#include "platform/files/io_error.h"
#include "platform/runtime_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace varrowby {

namespace {

QString lastName(const QString& path) {
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

int errorNumberFor(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return errors::PermissionDenied;
        case ENOENT:
        case ENOTDIR:
            return errors::PathNotFound;
        default:
            return errors::InvalidCall;
    }
}

// The kernel's virtual file systems: nothing to search there, and much that
// changes or loops (every process's "root" in /proc names "/").
bool isVirtualFileSystem(const struct statfs& info) {
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0x9fa0:      // proc
        case 0x62656572:  // sysfs
        case 0x27e0eb:    // cgroup
        case 0x63677270:  // cgroup2
        case 0x64626720:  // debugfs
        case 0x74726163:  // tracefs
        case 0x73636673:  // securityfs
        case 0x1cd1:      // devpts
        case 0xcafe4a11:  // bpf
        case 0x6165676c:  // pstore
        case 0x62656570:  // configfs
        case 0x65735543:  // fusectl
        case 0x19800202:  // mqueue
        case 0x42494e4d:  // binfmt_misc
        case 0xde5e81e4:  // efivarfs
        case 0xf97cff8c:  // selinuxfs
        case 0x6e736673:  // nsfs
            return true;
        default:
            return false;
    }
}

// Names are carried as text; one that does not survive the round trip through
// the locale's encoding cannot be carried at all.
bool decodesExactly(const char* name, QString& decoded) {
    decoded = QFile::decodeName(name);
    return QFile::encodeName(decoded) == QByteArrayView(name);
}

int fileAttributes(const QString& name, mode_t mode) {
    return attributes::Archive + (name.startsWith(QLatin1Char('.')) ? attributes::Hidden : 0) +
           ((mode & S_IWUSR) ? 0 : attributes::ReadOnly);
}

}  // namespace

std::optional<int> attributeWord(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat target {};
    if (::stat(native.constData(), &target) != 0) return std::nullopt;
    const bool dotName = lastName(path).startsWith(QLatin1Char('.'));
    if (S_ISDIR(target.st_mode)) {
        QByteArray entry = native;
        while (entry.size() > 1 && entry.endsWith('/')) entry.chop(1);
        struct stat self {};
        const bool link = ::lstat(entry.constData(), &self) == 0 && S_ISLNK(self.st_mode);
        return attributes::Directory + (dotName ? attributes::Hidden + attributes::System : 0) +
               (link ? attributes::ReparsePoint : 0);
    }
    return fileAttributes(lastName(path), target.st_mode);
}

std::optional<FolderIdentity> folderIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

bool isRootFolder(const QString& path) {
    return !path.isEmpty() && QDir::cleanPath(path) == QStringLiteral("/");
}

namespace {

// A regular file (links followed) that this user may read, tested without
// opening it, so a FIFO or device never blocks. `path` is relative to `dirFd`.
bool readableRegularFileAt(int dirFd, const char* path, bool knownRegular) {
    if (!knownRegular) {
        struct stat info {};
        if (::fstatat(dirFd, path, &info, 0) != 0 || !S_ISREG(info.st_mode)) return false;
    }
    return ::faccessat(dirFd, path, R_OK, AT_EACCESS) == 0;
}

}  // namespace

bool FileIsAccessible(const QString& path) {
    return !path.isEmpty() &&
           readableRegularFileAt(AT_FDCWD, QFile::encodeName(path).constData(), false);
}

namespace {

FolderListing readFolder(const QString& folder, bool foldersOnly,
                         const std::function<bool(const QString& name)>& testFile) {
    FolderListing listing;
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir) {
        listing.errorNumber = errorNumberFor(errno);
        listing.errorText = describeError(errno);
        return listing;
    }
    const int dirFd = ::dirfd(dir);
    // A subfolder on the folder's own device shares its file system; only a
    // mount point needs a look of its own.
    struct stat folderInfo {};
    struct statfs folderSystem {};
    const bool folderKnown =
        foldersOnly && ::fstat(dirFd, &folderInfo) == 0 && ::fstatfs(dirFd, &folderSystem) == 0;
    std::vector<std::pair<std::string, FolderEntry>> found;  // short names need no allocation
    for (;;) {
        errno = 0;  // tells the end of the listing from a failure
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        FolderEntry item;
        unsigned char type = entry->d_type;
        struct stat info {};
        bool haveInfo = false;
        if (type == DT_LNK || type == DT_UNKNOWN || (foldersOnly && type == DT_DIR)) {
            // Follow a link to what it names; a folder's identity needs its stat too.
            haveInfo = ::fstatat(dirFd, name, &info, 0) == 0;
            type = !haveInfo               ? DT_UNKNOWN
                   : S_ISDIR(info.st_mode) ? DT_DIR
                   : S_ISREG(info.st_mode) ? DT_REG
                                           : DT_UNKNOWN;
        }
        if (foldersOnly && type != DT_DIR) continue;  // no name to decode
        if (!decodesExactly(name, item.name)) continue;
        item.isRegularFile = type == DT_REG;
        if (foldersOnly) {
            item.identity = {quint64(info.st_dev), quint64(info.st_ino)};
            struct statfs system {};
            if (folderKnown && info.st_dev == folderInfo.st_dev)
                item.onVirtualFileSystem = isVirtualFileSystem(folderSystem);
            else if (::statfs((native + '/' + name).constData(), &system) == 0)
                item.onVirtualFileSystem = isVirtualFileSystem(system);
        }
        if (item.isRegularFile && testFile && testFile(item.name)) {
            item.accessible = readableRegularFileAt(dirFd, name, true);
            // Only a dot name can make the word 34, and only its mode tells.
            if (item.accessible && name[0] == '.' &&
                (haveInfo || ::fstatat(dirFd, name, &info, 0) == 0))
                item.hiddenArchiveOnly = fileAttributes(item.name, info.st_mode) ==
                                         attributes::Archive + attributes::Hidden;
        }
        found.emplace_back(name, std::move(item));
    }
    if (errno != 0) {
        listing.errorNumber = errorNumberFor(errno);
        listing.errorText = describeError(errno);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    listing.entries.reserve(found.size());
    for (auto& [bytes, item] : found) listing.entries.push_back(std::move(item));
    return listing;
}

}  // namespace

FolderListing listFolder(const QString& folder,
                         const std::function<bool(const QString& name)>& testFile) {
    return readFolder(folder, false, testFile);
}

FolderListing listSubfolders(const QString& folder) {
    return readFolder(folder, true, nullptr);
}

}  // namespace varrowby
