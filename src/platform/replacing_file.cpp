#include "platform/replacing_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>
#include "platform/terminal.h"
#include "platform/unnamed_file.h"

namespace varrowby {

namespace {

QString describe(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new file "<base>.<random>" that only this call made; its mode is 0666 less
// the user's umask, as for any new file. -1 with errno set on failure.
int createTemporary(const QByteArray& base, QByteArray& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = base + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) removeOnInterrupt(path);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::optional<struct stat> statOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return std::nullopt;
    return info;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Copies `from` (read from its start) over `to`; false with errno set.
bool copyInto(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0) return false;
    std::vector<char> buffer(size_t(1) << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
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
    if (error_.isEmpty()) error_ = describe(error);
    cancel();
    return false;
}

void ReplacingFile::discardTemporary() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporaryPath_.isEmpty()) {
        ::unlink(temporaryPath_.constData());
        removeOnInterrupt({});
    }
    temporaryPath_.clear();
}

void ReplacingFile::cancel() {
    discardTemporary();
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

// The signals that end a run, held back while a file is overwritten in place.
class HeldSignals {
  public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  private:
    sigset_t before_;
};

}  // namespace

bool ReplacingFile::open() {
    QByteArray target = nativePath_.isEmpty() ? QFile::encodeName(path_) : nativePath_;
    if (const int fd = namedDescriptor(target); fd >= 0) {
        fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (fd_ < 0) return fail(errno);
        writtenInto_ = true;
        return true;
    }
    // A link named like the target stays a link: what it names is replaced.
    char resolved[PATH_MAX];
    struct stat link {};
    if (::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode) &&
        ::realpath(target.constData(), resolved))
        target = resolved;
    nativePath_ = target;
    const std::optional<struct stat> earlier = statOf(target);
    hadEarlier_ = earlier.has_value();
    if (earlier && !S_ISREG(earlier->st_mode) && !S_ISDIR(earlier->st_mode)) {
        fd_ = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) return fail(errno);
        writtenInto_ = true;
        return true;
    }
    fd_ = openUnnamedFile(folderOf(target), 0666);
    unnamed_ = fd_ >= 0;
    if (fd_ < 0 && errno != EACCES && errno != EPERM && errno != EROFS)
        fd_ = createTemporary(target, temporaryPath_);  // no unnamed files here
    if (fd_ < 0) {
        temporaryPath_.clear();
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

bool ReplacingFile::openStaging() {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    fd_ = openScratchFile(folder);
    if (fd_ < 0) return fail(errno);
    staged_ = true;
    return true;
}

qint64 ReplacingFile::write(const char* data, qint64 size) {
    if (fd_ < 0) return -1;
    ssize_t written;
    do {
        written = ::write(fd_, data, size_t(size));
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        const int error = errno;
        if (writtenInto_ && error == EPIPE) noteClosedOutput();
        fail(error);
        return -1;
    }
    if (written == 0 && size > 0) {
        fail(ENOSPC);
        return -1;
    }
    size_ += written;
    return written;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    if (writtenInto_) {
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed == 0 || errno == EINTR || fail(errno);
    }
    const QByteArray target = nativePath_;
    if (staged_) return commitInPlace(target);
    // On disk before it takes the old file's place, so a crash never leaves a
    // "joined.log" that is short or empty.
    if (::fdatasync(fd_) != 0) return fail(errno);
    if (unnamed_) return commitUnnamed(target);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temporaryPath_.constData(), target.constData()) != 0) return fail(errno);
    removeOnInterrupt({});
    temporaryPath_.clear();
    return true;
}

// Gives the unnamed file its name: straight to the target when there was no
// earlier file, else a temporary name renamed over the earlier one.
bool ReplacingFile::commitUnnamed(const QByteArray& target) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (!hadEarlier_ && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(),
                                 AT_SYMLINK_FOLLOW) == 0) {
        discardTemporary();
        return true;
    }
    if (!hadEarlier_ && errno != EEXIST) return fail(errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray named =
            target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) !=
            0) {
            if (errno == EEXIST) continue;
            return fail(errno);
        }
        temporaryPath_ = named;
        removeOnInterrupt(named);
        if (::rename(named.constData(), target.constData()) != 0) return fail(errno);
        removeOnInterrupt({});
        temporaryPath_.clear();
        discardTemporary();
        return true;
    }
    return fail(EEXIST);
}

// Copies the staged bytes over the earlier file, once its new size is
// reserved; signals wait until the copy is done.
bool ReplacingFile::commitInPlace(const QByteArray& target) {
    const int out = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (out < 0) return fail(errno);
    struct stat info {};
    int error = ::fstat(out, &info) == 0 ? 0 : errno;
    if (error == 0 && size_ > info.st_size)
        error = ::posix_fallocate(out, info.st_size, size_ - info.st_size);
    if (error != 0) {  // no room: the earlier file stays as it was
        ::close(out);
        return fail(error);
    }
    bool copied;
    {
        const HeldSignals held;
        copied = copyInto(fd_, out) && ::ftruncate(out, size_) == 0 && ::fdatasync(out) == 0;
        error = errno;
    }
    if (::close(out) != 0 && copied) return fail(errno);
    if (!copied) return fail(error);
    discardTemporary();
    return true;
}

namespace {

class StandardOutput : public OutputFile {
  public:
    bool open() override { return true; }
    qint64 write(const char* data, qint64 size) override {
        ssize_t written;
        do {
            written = ::write(STDOUT_FILENO, data, size_t(size));
        } while (written < 0 && errno == EINTR);
        if (written < 0) {
            if (errno == EPIPE) noteClosedOutput();
            error_ = describe(errno);
        }
        if (written == 0 && size > 0) error_ = describe(ENOSPC);
        return written > 0 ? written : -1;
    }
    // Streamed as it comes, as the standard tools do: nothing to put in place.
    bool commit() override { return true; }
    void cancel() override {}
    int handle() const override { return -1; }  // no early writeback either
    const QString& errorString() const override { return error_; }

  private:
    QString error_;
};

}  // namespace

std::unique_ptr<OutputFile> standardOutput() {
    return std::make_unique<StandardOutput>();
}

}  // namespace varrowby
