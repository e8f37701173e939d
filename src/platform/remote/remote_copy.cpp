/*
 * Copies a remote file through an ssh child whose output goes into a temporary file, and read()
 * consumes that file with pread at its own offset. Starting is deferred: read() calls
 * whileWaiting_ and sleeps 2 ms in a loop until someone calls start(). The shared guard_
 * serialises every look at the child, since the hosts poll copies from other threads. End of data
 * is reported only when a read finds nothing new after the child had already ended.
 */
#include "platform/remote/remote_copy.h"

#include "platform/output/unnamed_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace varrowby {

RemoteCopy::RemoteCopy(QList<QByteArray> command, qint64 startSize,
                       std::function<void()> whileWaiting, std::mutex& guard)
    : command_(std::move(command)),
      startSize_(startSize),
      whileWaiting_(std::move(whileWaiting)),
      guard_(guard) {}

RemoteCopy::~RemoteCopy() {
    // Taken because the hosts may be polling this child from another thread. The destructor
    // terminates the child, then waits for it.
    std::lock_guard lock(guard_);
    process_.terminate();
    process_.ended();
    if (fd_ >= 0) ::close(fd_);
}

bool RemoteCopy::start(QString& error) {
    // A repeated call reports the first attempt's result without starting again.
    if (started_) return startError_.isEmpty();
    fd_ = openTemporaryFile();
    if (fd_ < 0)
        startError_ = QString::fromLocal8Bit(std::strerror(errno));
    else
        process_.start(command_, fd_, true, startError_);
    started_ = true;  // after fd_: a reader that sees it started sees the file
    error = startError_;
    return startError_.isEmpty();
}

bool RemoteCopy::endedHeld() {
    return started_ && (!startError_.isEmpty() || process_.hasEnded());
}

qint64 RemoteCopy::receivedHeld() const {
    struct stat status;
    // The file's size is the count of bytes received so far; it is 0 before start or when no file
    // could be opened.
    return started_ && fd_ >= 0 && ::fstat(fd_, &status) == 0 ? qint64(status.st_size) : 0;
}

bool RemoteCopy::stopped(QString& why) {
    std::lock_guard lock(guard_);
    if (!endedHeld()) return false;
    why = startError_.isEmpty() ? process_.ended() : startError_;
    // A clean exit has an empty outcome, so a fixed reason is supplied.
    if (why.isEmpty()) why = QStringLiteral("ssh ended");
    return true;
}

qint64 RemoteCopy::read(char* into, qint64 room, QString& error) {
    for (;;) {
        bool ended = false;
        {
            std::lock_guard lock(guard_);
            ended = endedHeld();  // before reading: what it wrote is there then
        }
        if (!started_) {  // waiting its turn
            if (whileWaiting_) whileWaiting_();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const ssize_t got = fd_ < 0 ? -1 : ::pread(fd_, into, size_t(room), offset_);
        // An interrupted read is retried at once.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = fd_ < 0 ? startError_ : QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
        if (got > 0) {
            offset_ += got;
            return got;
        }
        // The end was seen before this empty read, so everything the child wrote has been read.
        if (ended) {
            std::lock_guard lock(guard_);
            error = startError_.isEmpty() ? process_.ended() : startError_;
            // Exit status 0 gives end of file (0); otherwise -1, with the child's last error line
            // or its start error.
            return error.isEmpty() ? 0 : -1;
        }
        // Still running: let waiting copies start, then poll the file again.
        if (whileWaiting_) whileWaiting_();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace varrowby
