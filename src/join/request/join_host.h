#pragma once

#include "join/request/stamp_warning.h"
#include "platform/files/input_stream.h"
#include "platform/files/io_error.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace varrowby {

// Whether the run goes on: the host's answer to each call that hands it a
// block read or an entry written, so that every loop of the engine can stop.
enum class Flow { GoOn, Stop };

// An input as the host names it: the text shown in messages, and the bytes it
// is opened by and labelled with (whatever they are).
// The name that stands for this machine's systemd journal among the inputs
// (no file's name starts with a NUL byte), with a unit after it or none.
inline const QByteArray kJournalInput = QByteArray("\0journal:", 9);

struct InputName {
    QString shown;
    QByteArray native;
    // Read no further into the file than this, where given (a file followed
    // from there on afterwards).
    std::optional<qint64> readUpTo = std::nullopt;
    // A file opened already (a followed one), read through this descriptor
    // rather than opened again by its name, which may lead elsewhere by now.
    int descriptor = -1;
    // An input that comes as a stream (a file on another machine): started
    // by this rather than opened by its name.
    StreamOpener stream = nullptr;
};

// What happens during a run, told to whoever runs the engine (the window, the
// command line). What the run must do is the JoinRequest; the host only sees
// it happen and says whether to go on.
class JoinHost {
  public:
    virtual ~JoinHost() = default;
    // Before file `index` (1-based) is read: shows progress, lets the window
    // work, and names the file (nothing when its entry is gone).
    virtual Flow beginFile(int index, std::optional<InputName>& file) = 0;
    // Bytes of input just read, block by block.
    virtual Flow read(qint64 bytes) = 0;
    // An entry (a line, a row, a log entry) was written.
    virtual Flow wroteEntry() = 0;
    // One failure, under the step it belongs to: why, and the file (an input,
    // or the output) it concerns.
    virtual void failed(int step, const IoError& error) = 0;
    // The merge by time found no stamp it could read in this input: its lines
    // come first. Said once per file, with the file's first line.
    virtual void noTimestamps(const QString& shownName, const QByteArray& firstLine) = 0;
    // What the merge by time had to assume to read a file's stamps: said once
    // per file and kind, so that no guess is silent.
    virtual void stampWarning(const QString& shownName, const StampWarning& warning) = 0;
    // Entries of the merge by time that the time window left out, told once
    // the entries it kept were written.
    virtual void outsideTimeWindow(qint64 entries) = 0;
};

}  // namespace varrowby
