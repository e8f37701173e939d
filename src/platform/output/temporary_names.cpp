#include "platform/output/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QRandomGenerator>
#include <climits>

namespace varrowby {

namespace {

constexpr char kMark[] = ".varrowby-";
constexpr int kRandomLength = 6;

// The part of `name` a temporary name carries: all of it where it fits.
QByteArray namePart(const QByteArray& name) {
    constexpr qsizetype kRoom = NAME_MAX - 1 - (sizeof kMark - 1) - kRandomLength;
    return name.left(kRoom);
}

}  // namespace

QByteArray temporaryNameFor(const QByteArray& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray random(kRandomLength, '\0');
    for (char& letter : random)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return '.' + namePart(name) + kMark + random;
}

bool isTemporaryNameFor(const QByteArray& entry, const QByteArray& name) {
    const QByteArray stem = '.' + namePart(name) + kMark;
    return entry.size() == stem.size() + kRandomLength && entry.startsWith(stem);
}

void removeLeftoverTemporaries(int folderFd, const QByteArray& name, std::time_t before) {
    const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;  // a folder that cannot be listed keeps what it has
    DIR* folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryNameFor(QByteArray(entry->d_name), name)) continue;
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // A run that is still writing holds a lock on its file.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            info.st_mtime < before && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

}  // namespace varrowby
