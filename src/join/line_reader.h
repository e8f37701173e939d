#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace varrowby {

// Opens a file of the list for reading. Only regular files (links followed) are
// opened: a FIFO would hang the window and a device could fill the disk.
bool openJoinInput(QFile& file, const QString& path, QString& error);

// Reads one file line by line through a buffer of its own. LF and CR LF end a
// line; a terminator at the very end starts no further line; an empty file is
// one empty line; a lone CR is an ordinary byte. A file that fits in the buffer
// is read whole when it is opened, and closed at once.
class LineReader {
  public:
    // False when the file cannot be opened or read; error() tells why.
    bool open(const QString& path, qsizetype bufferSize);
    // The next line, valid until the next call; false at the end or on a read
    // error (error() is then set).
    bool next(std::string_view& line);
    const QString& error() const { return error_; }
    // Told the size of every block read from the file.
    void onRead(std::function<void(qint64 bytes)> counter) { counter_ = std::move(counter); }

  private:
    bool fill();

    QFile file_;
    std::vector<char> buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    bool atEnd_ = false;
    bool anyLine_ = false;
    QString error_;
    std::function<void(qint64)> counter_;
};

}  // namespace varrowby
