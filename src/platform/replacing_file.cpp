#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>
#include "platform/terminal.h"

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

bool ReplacingFile::open() {
    // A link named like the target stays a link: what it names is replaced.
    const QFileInfo named(path_);
    if (named.isSymLink() && named.exists()) path_ = named.canonicalFilePath();
    const QByteArray target = QFile::encodeName(path_);
    const std::optional<struct stat> earlier = statOf(target);
    fd_ = createTemporary(target, temporaryPath_);
    if (fd_ < 0) {
        temporaryPath_.clear();
        const int error = errno;
        const bool replaceInPlace = (error == EACCES || error == EPERM) && earlier &&
                                    S_ISREG(earlier->st_mode) &&
                                    ::access(target.constData(), W_OK) == 0;
        if (!replaceInPlace) return fail(error);
        const QByteArray staging =
            QFile::encodeName(QDir::tempPath() + QStringLiteral("/varrowby-staging"));
        fd_ = createTemporary(staging, temporaryPath_);
        if (fd_ < 0) {
            temporaryPath_.clear();
            return fail(errno);
        }
        staged_ = true;
        return true;
    }
    // The new file carries the earlier one's permission bits; it is still
    // writable through this handle even when they say read-only.
    if (earlier && S_ISREG(earlier->st_mode)) ::fchmod(fd_, earlier->st_mode & 07777);
    return true;
}

qint64 ReplacingFile::write(const char* data, qint64 size) {
    if (fd_ < 0) return -1;
    ssize_t written;
    do {
        written = ::write(fd_, data, size_t(size));
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        fail(errno);
        return -1;
    }
    if (written == 0 && size > 0) {
        fail(ENOSPC);
        return -1;
    }
    return written;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    const QByteArray target = QFile::encodeName(path_);
    if (staged_) {
        const int out = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (out < 0) return fail(errno);
        const bool copied = copyInto(fd_, out) && ::fdatasync(out) == 0;
        const int error = errno;
        if (::close(out) != 0 && copied) return fail(errno);
        if (!copied) return fail(error);
        discardTemporary();
        return true;
    }
    // On disk before it takes the old file's place, so a crash never leaves a
    // "joined.log" that is short or empty.
    if (::fdatasync(fd_) != 0) return fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temporaryPath_.constData(), target.constData()) != 0) return fail(errno);
    removeOnInterrupt({});
    temporaryPath_.clear();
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
        if (written < 0) error_ = describe(errno);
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
