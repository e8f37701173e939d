#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace varrowby {

// An input that arrives as a stream from elsewhere (another program's output):
// read through its descriptor to the end, after which it tells whether all of
// it came.
class InputStream {
  public:
    virtual ~InputStream() = default;
    virtual int descriptor() const = 0;
    // Once the descriptor gave its end: empty when the stream ended as it
    // should, why it did not otherwise.
    virtual QString ended() = 0;
};

// Starts an input's stream: nothing, with `error` saying why, when it cannot be.
using StreamOpener = std::function<std::unique_ptr<InputStream>(QString& error)>;

}  // namespace varrowby

namespace varrowby {

// A copy kept here of a file elsewhere that grows as the file does (a remote
// file followed), read through its descriptor as a local file is.
class GrowingCopy {
  public:
    virtual ~GrowingCopy() = default;
    virtual int descriptor() const = 0;
    // How long the file was when the copy began, all of which the copy holds.
    virtual qint64 startSize() const = 0;
    // Whether the copy stopped growing for good, and why.
    virtual bool stopped(QString& why) = 0;
};

// Starts a file's copy: nothing when it cannot be, with `error` saying why
// (nothing said: the reason was told already).
using CopyOpener = std::function<std::unique_ptr<GrowingCopy>(QString& error)>;

}  // namespace varrowby
