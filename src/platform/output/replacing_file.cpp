#include "platform/output/replacing_file.h"

#include <algorithm>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>
#include "platform/files/io_error.h"
#include "platform/files/kernel_copy.h"
#include "platform/output/temporary_names.h"
#include "platform/output/unnamed_file.h"
#include "platform/signals/signal_policy.h"

namespace varrowby {

namespace {

std::optional<struct stat> statOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return std::nullopt;
    return info;
}

// Copies `from` (read from its start) over `to`; false with errno set. In
// the kernel where it can be, through a buffer where it cannot.
bool copyInto(int from, int to) {
    qint64 offset = 0;
    for (;;) {
        const qint64 copied = copyInKernel(from, offset, to, qint64(1) << 30);
        if (copied == -1) return false;
        if (copied <= 0) break;
    }
    if (::lseek(from, offset, SEEK_SET) != offset) return false;
    std::vector<char> buffer(size_t(1) << 20);
    for (;;) {
        const ssize_t got =
            retryOnInterrupt([&] { return ::read(from, buffer.data(), buffer.size()); });
        if (got < 0) return false;
        if (got == 0) return true;
        if (!writeAll(to, buffer.data(), size_t(got))) return false;
    }
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    cancel();
}

bool ReplacingFile::fail(int error) {
    if (error_.reason.isEmpty()) error_ = IoError::fromNumber(error);
    cancel();
    return false;
}

void ReplacingFile::discardTemporary() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporaryName_.isEmpty()) {
        ::unlinkat(folderFd_, temporaryName_.constData(), 0);
        removeOnSignal(-1, {});
    }
    temporaryName_.clear();
}

// A new file under a temporary name beside the target that only this call
// made; its mode is 0666 less the user's umask, as for any new file. -1 with
// errno set on failure.
int ReplacingFile::createTemporary() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryNameFor(name_);
        const int fd = ::openat(folderFd_, name.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            temporaryName_ = name;
            removeOnSignal(folderFd_, name);
        }
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void ReplacingFile::cancel() {
    discardTemporary();
    if (folderFd_ >= 0) ::close(folderFd_);
    folderFd_ = -1;
}

namespace {

// An output named by a descriptor of this process ("/dev/stdout", "/dev/fd/1",
// "/proc/self/fd/1"): that descriptor's number, -1 otherwise.
int namedDescriptor(const QByteArray& path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const QByteArray& prefix : {QByteArray("/dev/fd/"), QByteArray("/proc/self/fd/")}) {
        if (!path.startsWith(prefix)) continue;
        bool ok = false;
        const int fd = path.mid(prefix.size()).toInt(&ok);
        return ok && fd >= 0 ? fd : -1;
    }
    return -1;
}

// The folder part of a native path ("." when it has none).
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The last part of a native path.
QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The kernel's rule for links in sticky, world-writable folders
// (fs.protected_symlinks): such a link is followed only by its owner, or when
// the folder's owner made it.
bool plantedInSharedFolder(const QByteArray& linkPath, const struct stat& link) {
    struct stat folder {};
    if (::stat(folderOf(linkPath).constData(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

}  // namespace

bool ReplacingFile::open() {
    QByteArray target = nativePath_.isEmpty() ? QFile::encodeName(path_) : nativePath_;
    if (const int fd = namedDescriptor(target); fd >= 0) {
        fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (fd_ < 0) return fail(errno);
        writtenInto_ = true;
        start_ = writesStartAt(fd_);
        return true;
    }
    // A link named like the target stays a link: what it names is replaced,
    // unless the kernel itself would refuse to follow it (a link another user
    // placed in a shared folder such as /tmp, aimed at someone's file).
    char resolved[PATH_MAX];
    struct stat link {};
    if (::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (plantedInSharedFolder(target, link)) {
            error_ = IoError{{},
                             0,
                             QStringLiteral("a link another user placed in a shared folder; "
                                            "not followed")};
            return fail(0);
        }
        if (::realpath(target.constData(), resolved)) target = resolved;
    }
    nativePath_ = target;
    const std::optional<struct stat> earlier = statOf(target);
    hadEarlier_ = earlier.has_value();
    if (earlier && !S_ISREG(earlier->st_mode) && !S_ISDIR(earlier->st_mode)) {
        fd_ = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) return fail(errno);
        writtenInto_ = true;
        return true;
    }
    // Names are given relative to the folder, so that a temporary name fits
    // beside any name the folder can hold, however long the path.
    name_ = nameOf(target);
    folderFd_ = ::open(folderOf(target).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return fail(errno);
    fd_ = openUnnamedFile(folderOf(target), 0666);
    unnamed_ = fd_ >= 0;
    if (fd_ < 0 && errno != EACCES && errno != EPERM && errno != EROFS)
        fd_ = createTemporary();  // no unnamed files here
    if (fd_ >= 0) {
        // Held while this run writes, so that another run never takes the
        // file for a leftover; then what killed runs left is removed: files
        // unchanged for a while, since a run just begun may not hold its lock yet.
        ::flock(fd_, LOCK_EX | LOCK_NB);
        constexpr std::time_t kQuietSeconds = 10;
        removeLeftoverTemporaries(folderFd_, name_, std::time(nullptr) - kQuietSeconds);
    }
    if (fd_ < 0) {
        const int error = errno;
        const bool replaceInPlace = (error == EACCES || error == EPERM) && earlier &&
                                    S_ISREG(earlier->st_mode) &&
                                    ::access(target.constData(), W_OK) == 0;
        if (!replaceInPlace) return fail(error);
        return openStaging();
    }
    // The new file carries the earlier one's permission bits, not its setuid,
    // setgid or sticky bit; it is still writable through this handle even when
    // they say read-only.
    if (earlier && S_ISREG(earlier->st_mode)) ::fchmod(fd_, earlier->st_mode & 0777);
    return true;
}

std::optional<FileIdentity> ReplacingFile::fileWrittenInto() const {
    return writtenInto_ ? regularFileIdentity(fd_) : std::nullopt;
}

bool ReplacingFile::openStaging() {
    const QByteArray folder = temporaryFolder();
    fd_ = openScratchFile(folder);
    if (fd_ < 0) return fail(errno);
    staged_ = true;
    return true;
}

qint64 ReplacingFile::write(const char* data, qint64 size) {
    if (fd_ < 0) return -1;
    const qint64 written = writeSome(fd_, data, size_t(size));
    if (written < 0) {
        fail(errno);
        return -1;
    }
    size_ += written;
    return written;
}

qint64 ReplacingFile::copyFrom(int from, qint64& offset, qint64 size) {
    if (fd_ < 0) return kNotCopied;
    const qint64 copied = copyInKernel(from, offset, fd_, size);
    if (copied == -1) fail(errno);
    if (copied > 0) size_ += copied;
    return copied;
}

bool ReplacingFile::takeBack() {
    if (fd_ < 0) return false;
    if (!takeBackWrites(fd_, writtenInto_ ? start_ : 0)) return fail(errno);
    size_ = 0;
    return true;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    if (writtenInto_) {
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed == 0 || errno == EINTR || fail(errno);
    }
    if (staged_) return commitInPlace();
    // On disk before it takes the old file's place, so a crash never leaves a
    // "joined.log" that is short or empty.
    if (::fdatasync(fd_) != 0) return fail(errno);
    if (unnamed_) return commitUnnamed();
    if (::renameat(folderFd_, temporaryName_.constData(), folderFd_, name_.constData()) != 0)
        return fail(errno);
    removeOnSignal(-1, {});
    temporaryName_.clear();
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 || errno == EINTR || fail(errno);
}

namespace {

// Gives the unnamed file `fd` a name of its own, "<prefix>.<name>.varrowby-XXXXXX"
// relative to `folderFd`: the name made, or nothing with errno set.
QByteArray linkUnderTemporaryName(int fd, int folderFd, const QByteArray& prefix,
                                  const QByteArray& name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray named = prefix + temporaryNameFor(name);
        if (::linkat(AT_FDCWD, self.constData(), folderFd, named.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return named;
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}

}  // namespace

// Gives the unnamed file its name: straight to the target when there was no
// earlier file, else a temporary name renamed over the earlier one.
bool ReplacingFile::commitUnnamed() {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (!hadEarlier_ && ::linkat(AT_FDCWD, self.constData(), folderFd_, name_.constData(),
                                 AT_SYMLINK_FOLLOW) == 0) {
        discardTemporary();
        return true;
    }
    if (!hadEarlier_ && errno != EEXIST) return fail(errno);
    const QByteArray named = linkUnderTemporaryName(fd_, folderFd_, {}, name_);
    if (named.isEmpty()) return fail(errno);
    temporaryName_ = named;
    removeOnSignal(folderFd_, named);
    if (::renameat(folderFd_, named.constData(), folderFd_, name_.constData()) != 0)
        return fail(errno);
    removeOnSignal(-1, {});
    temporaryName_.clear();
    discardTemporary();
    return true;
}

// Reserves room for `size` bytes in `fd` without changing its length where
// the file system can (what lies beyond the end stays unseen); otherwise by
// growing it. 0 or an error number.
int reserve(int fd, qint64 size) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errno;
    if (size <= info.st_size) return 0;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    return ::posix_fallocate(fd, info.st_size, size - info.st_size);
}

// Copies the staged bytes over the earlier file. The ending signals wait from
// before the reservation until the copy is on disk, so a signal leaves the
// earlier file (no room) or the whole new one, never a mix or a grown file.
// Only kill -9 (or a power cut) during the copy itself can leave it part new,
// part earlier; for that moment the whole result is also named in the
// temporary folder, where it can be taken from.
bool ReplacingFile::commitInPlace() {
    // The target was resolved at open: a link put in its place since is not followed.
    const int out = ::openat(folderFd_, name_.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (out < 0) return fail(errno);
    int error = 0;
    bool copied = false;
    {
        const HeldSignals held;
        error = reserve(out, size_);
        if (error == 0) {  // no room: the earlier file stays as it was
            const QByteArray kept = keepStagedWhileCopying();
            copied = copyInto(fd_, out) && ::ftruncate(out, size_) == 0 && ::fdatasync(out) == 0;
            error = copied ? 0 : errno;
            if (!kept.isEmpty()) ::unlink(kept.constData());
        }
    }
    if (::close(out) != 0 && copied) return fail(errno);
    if (!copied) return fail(error);
    discardTemporary();
    return true;
}

// Names the staged result in the temporary folder: its path, or nothing where
// the staged file cannot be named (it was not made unnamed).
QByteArray ReplacingFile::keepStagedWhileCopying() {
    return linkUnderTemporaryName(fd_, AT_FDCWD, temporaryFolder() + '/', name_);
}

}  // namespace varrowby
