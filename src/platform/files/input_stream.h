#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace varrowby {

// An input that arrives from elsewhere as it comes (a file on another
// machine), kept as it comes so that it can be read again from its start.
class InputStream {
  public:
    virtual ~InputStream() = default;
    // Up to `room` bytes, waiting for them while more may come: 0 once all
    // came, -1 with `error` when it ended short.
    virtual qint64 read(char* into, qint64 room, QString& error) = 0;
    // Reading from its first byte again.
    virtual void rewind() = 0;
};

// Starts an input's stream: nothing, with `error` saying why, when it cannot be.
using StreamOpener = std::function<std::shared_ptr<InputStream>(QString& error)>;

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
