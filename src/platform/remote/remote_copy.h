#pragma once

#include "platform/files/input_stream.h"
#include "platform/remote/child_process.h"

#include <QByteArray>
#include <QList>
#include <atomic>
#include <functional>
#include <mutex>

namespace varrowby {

// A remote file's bytes copied here as ssh brings them, into a scratch file
// that goes with the copy: read as they come and again from the start (an
// input of a join), or read as the copy grows (a file followed). ssh writes
// into the file itself, so every file of a run comes at once, whoever reads.
class RemoteCopy final : public InputStream, public GrowingCopy {
  public:
    // `command`: the ssh command that writes the file's bytes; `whileWaiting`:
    // called while a read waits for more (the hosts start copies waiting
    // their turn); `guard`: held around the ssh process, which the hosts
    // look at from other threads.
    RemoteCopy(QList<QByteArray> command, qint64 startSize, std::function<void()> whileWaiting,
               std::mutex& guard);
    ~RemoteCopy() override;

    // Starts ssh (once); false, with `error`, when it cannot be.
    bool start(QString& error);
    bool started() const { return started_; }
    // Started, and its ssh ended since. Call with the guard held.
    bool endedHeld();
    // Bytes it holds so far. Call with the guard held.
    qint64 receivedHeld() const;

    qint64 read(char* into, qint64 room, QString& error) override;
    void rewind() override { offset_ = 0; }
    int descriptor() const override { return fd_; }
    qint64 startSize() const override { return startSize_; }
    bool stopped(QString& why) override;

  private:
    QList<QByteArray> command_;
    qint64 startSize_;
    std::function<void()> whileWaiting_;
    std::mutex& guard_;
    int fd_ = -1;
    qint64 offset_ = 0;
    std::atomic<bool> started_ = false;
    QString startError_;
    ChildProcess process_;
};

}  // namespace varrowby
