#pragma once

#include "join/join_input.h"
#include "join/log_instant.h"
#include "join/timestamps/stamp_forms.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace varrowby {

// Step numbers the join run reports failures under.
namespace join_steps {
constexpr int VerticalEntry = 124;
constexpr int VerticalRead = 134;
constexpr int VerticalWrite = 140;
constexpr int HorizontalEntry = 150;
constexpr int HorizontalRead = 160;
constexpr int HorizontalWrite = 206;
}  // namespace join_steps

// What the engine asks of its caller while it works.
class JoinCallbacks {
  public:
    virtual ~JoinCallbacks() = default;
    // Called once before file `index` (1-based) is read: shows progress, lets
    // the window work, and gives the entry's path (nothing when there is none).
    virtual std::optional<QString> beginFile(int index) = 0;
    // The separator in force now; asked after beginFile for each file joined
    // onto earlier rows.
    virtual QByteArray separator() = 0;
    // True when the run must stop at once without writing (Escape, the window
    // closed). Asked often, between blocks and rows: keep it cheap.
    virtual bool cancelled() = 0;
    // Bytes of input just read, block by block, for progress.
    virtual void read(qint64 bytes) { Q_UNUSED(bytes); }
    // Not called by the engine: the bytes read so far of those to read in all,
    // given by whoever runs the engine on another thread (see join_thread.h).
    virtual void progressed(qint64 done, qint64 total) {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
    // One failure, reported under the step it belongs to: why, and the file
    // (an input, or the output) it concerns.
    virtual void failed(int step, const QString& reason, const QString& path) = 0;
    // Opens an input of the list; the command line reads "-" as standard input.
    // Runs where the engine runs.
    virtual bool openInput(JoinInput& input, const QString& path) { return input.open(path); }
    // The merge by time found no stamp it could read in this input: its lines
    // come first. Said once per file.
    virtual void noTimestamps(const QString& path) { Q_UNUSED(path); }
    // The stamp forms the merge by time tries on each file.
    virtual const std::vector<StampFormInUse>& stampForms() { return builtInStampForms(); }
    // What ends every line the join writes (and follows each file of the
    // vertical join): CR LF unless the caller says otherwise. Asked once.
    virtual QByteArray lineEnd() { return QByteArrayLiteral("\r\n"); }
    // Put before every line of the file begun last, or nothing. With a label
    // the vertical join writes its files line by line. Asked once per file.
    virtual QByteArray label() { return {}; }
    // The entries the merge by time writes: those at or after `since` and
    // before `until`; with either bound, lines without an instant are left out.
    struct TimeWindow {
        std::optional<LogInstant> since, until;
        bool bounded() const { return since || until; }
        bool holds(LogInstant t) const {
            return t != kBeforeEveryTime && (!since || !(t < *since)) && (!until || t < *until);
        }
    };
    virtual TimeWindow timeWindow() { return {}; }
};

enum class JoinOutcome {
    Written,      // the output file holds the whole result
    Failed,       // writing failed (reported); the earlier output is untouched
    Cancelled,    // stopped by the caller; nothing written
    NothingRead,  // no input could be read: nothing written, the earlier output stays
};

class JoinedOutput;

// One direction's join into a file: joinVertically, joinHorizontally or mergeByTime.
using JoinIntoFile = JoinOutcome (*)(int fileCount, const QString& outputPath,
                                     JoinCallbacks& callbacks);

// Each direction writes into `output`, or into a file at `outputPath` that
// replaces an earlier one only when complete.

// Files 1..fileCount one after another, each followed by CR LF.
JoinOutcome joinVertically(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks);
JoinOutcome joinVertically(int fileCount, const QString& outputPath, JoinCallbacks& callbacks);

// Line N of every file in row N, pieces after the first joined with the
// separator, every row followed by CR LF. Lines of a later file beyond the rows
// so far start new rows of their own, with nothing in front.
JoinOutcome joinHorizontally(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks);
JoinOutcome joinHorizontally(int fileCount, const QString& outputPath, JoinCallbacks& callbacks);

// The files' entries in time order (see merge_by_time.cpp): each file's stamp
// form and place are learned from its first lines; a line with a stamp there
// begins an entry, the lines after it without one belong to it. At each step the earliest of the
// files' next entries is written, the file higher in the list first on equal times; every line is
// followed by CR LF. Reports under the horizontal join's step numbers.
JoinOutcome mergeByTime(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks);
JoinOutcome mergeByTime(int fileCount, const QString& outputPath, JoinCallbacks& callbacks);

}  // namespace varrowby
