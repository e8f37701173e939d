#pragma once

#include "join/input/line_reader.h"
#include "join/request/join_host.h"
#include "join/request/join_outcome.h"
#include "join/request/join_request.h"
#include "join/output/joined_output.h"

#include <thread>

namespace varrowby {

// What the join directions share: the run's hold on its host, and how an
// input is opened and read.

// A run's hold on its host: what the host answered last, so that a Stop given
// while a block was read ends every loop that reads.
class RunControl {
  public:
    RunControl(const JoinRequest& request, JoinHost& host)
        : request(request), host(host), window(request.timeWindow) {}

    const JoinRequest& request;
    JoinHost& host;
    // The entries the merge by time keeps: the request's window, narrowed to
    // a file's span where the request asks for that.
    TimeWindow window;
    // The file the output writes into as it goes, which no input may be.
    std::optional<FileIdentity> output;

    // Bytes read: passed on to the host.
    void read(qint64 bytes) {
        if (host.read(bytes) == Flow::Stop) stopped_ = true;
    }
    // An entry written: false once the host said stop. The host hears of the
    // first entry and of every 32nd after it: a call per entry costs as much
    // as reading a short entry's stamp.
    bool wroteEntry() {
        if (!stopped_ && (entries_++ & 31) == 0 && host.wroteEntry() == Flow::Stop)
            stopped_ = true;
        return !stopped_;
    }
    // The next file, or nothing when its entry is gone; false once the host said stop.
    bool beginFile(int index, std::optional<InputName>& file) {
        if (!stopped_ && host.beginFile(index, file) == Flow::Stop) stopped_ = true;
        return !stopped_;
    }
    bool stopped() const { return stopped_; }
    // An input failed: its name and the reason.
    void failed(int step, const InputName& file, const QString& reason) {
        host.failed(step, IoError{file.shown, 0, reason});
    }
    // The label of a file's lines, or nothing: the name as given ("(standard
    // input)" for standard input) and ": ".
    // With colour, each file (by its place in the list) has one of its own.
    QByteArray labelOf(const InputName& file, int index) const;
    // Puts the output in place; a failure is reported under `writeStep`.
    JoinOutcome finish(JoinedOutput& output, int writeStep);

  private:
    bool stopped_ = false;
    unsigned entries_ = 0;
};

// Read buffer per input when many files are read side by side: large blocks,
// within a bound however many files there are.
qsizetype readerBufferSize(int fileCount);
// The same for the horizontal join, whose rows read every file in turn.
qsizetype rowReaderBufferSize(int fileCount);

// Opens an input as the request says (standard input for "-" where it allows),
// refusing the file the run writes into; false when it cannot be read.
bool openInput(JoinInput& input, const InputName& file, const RunControl& run);

// Opens an input as the request says, counts what it consumes as read, and
// starts reading its lines (reading ahead on a thread of its own, see LineReader).
bool startReading(LineReader& reader, const InputName& file, qsizetype bufferSize, RunControl& run,
                  bool readAhead = false);

// Few inputs read side by side each read ahead on a thread of their own, where
// each such thread has a core beside the one that joins: on fewer cores the
// threads only take turns with the join (on 2 cores, 4 files in the page
// cache joined side by side took twice as long with them).
inline bool readsAhead(int fileCount) {
    static const int cores = int(std::thread::hardware_concurrency());
    return fileCount <= 8 && fileCount < cores;
}

}  // namespace varrowby
