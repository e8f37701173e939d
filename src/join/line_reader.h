#pragma once

#include "join/join_input.h"

#include <QString>
#include <string_view>
#include <vector>

namespace varrowby {

// Reads one file line by line through a buffer of its own. LF and CR LF end a
// line; a terminator at the very end starts no further line; an empty file is
// one empty line; a lone CR is an ordinary byte. A small file is read whole
// when it starts, and closed at once.
class LineReader {
  public:
    // The input to read lines from; open it, then start().
    JoinInput& input() { return input_; }
    // Starts reading the opened input with a buffer of about `bufferSize`;
    // false when it cannot be read (error() tells why).
    bool start(qsizetype bufferSize);
    // The next line, valid until the next call; false at the end or on a read
    // error (error() is then set).
    bool next(std::string_view& line);
    const QString& error() const { return input_.error(); }
    // Bytes of content read so far.
    qint64 contentBytes() const { return contentBytes_; }

  private:
    bool fill();

    JoinInput input_;
    std::vector<char> buffer_;
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    bool atEnd_ = false;
    bool anyLine_ = false;
    qint64 contentBytes_ = 0;
};

}  // namespace varrowby
