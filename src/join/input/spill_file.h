#pragma once

#include <QByteArray>
#include <QString>

namespace varrowby {

// Bytes kept to be read again (an input that cannot be read twice, such as a
// pipe): in memory up to a bound, beyond it in an unnamed temporary file that
// vanishes with the program however it ends.
class SpillFile {
  public:
    static constexpr qint64 kMemoryBound = qint64(16) << 20;

    SpillFile() = default;
    ~SpillFile();
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;

    // False when the temporary file cannot take them (errorString() tells).
    bool append(const char* data, qint64 size);
    // Up to `room` bytes from `offset`: how many, or -1 on failure.
    qint64 readAt(qint64 offset, char* into, qint64 room);
    qint64 size() const { return size_; }
    const QString& errorString() const { return error_; }

  private:
    bool openFile();

    QByteArray memory_;
    int fd_ = -1;
    qint64 size_ = 0;
    QString error_;
};

}  // namespace varrowby
