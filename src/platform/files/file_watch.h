#pragma once

#include <QByteArray>
#include <QList>

namespace varrowby {

// Waits for files to change: through inotify on their folders where the file
// system gives it (a rotation creates or renames files there), by waiting out
// the time elsewhere, so that the caller looks again either way.
class FileWatch {
  public:
    explicit FileWatch(const QList<QByteArray>& files);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Returns when a watched folder saw a change, or after `milliseconds`.
    void wait(int milliseconds);

  private:
    int fd_ = -1;
};

}  // namespace varrowby
