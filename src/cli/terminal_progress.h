#pragma once

#include <QElapsedTimer>
#include <QString>

namespace varrowby {

// One line on standard error, redrawn at most every 100 ms: a bar, the bytes
// done of the total, the rate and the file being read.
class TerminalProgress {
  public:
    // A total below 0: not known (standard input).
    explicit TerminalProgress(qint64 totalBytes);
    void reading(const QString& name);
    void advance(qint64 bytes);
    // Wipes the line, before a message or at the end.
    void clear();

  private:
    void draw();

    qint64 total_;
    qint64 done_ = 0;
    QString name_;
    QElapsedTimer started_;
    QElapsedTimer drawn_;
    bool shown_ = false;
};

}  // namespace varrowby
