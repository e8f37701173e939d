#include "join/vertical/vertical_join.h"

#include "join/input/line_reader.h"

#include <cstring>
#include <vector>

namespace varrowby {

namespace {

enum class Copy { Done, Unreadable, FailedMidway, Stopped };

// Streams one file into the output: copied in the kernel where both are
// files that allow it, else in large blocks; `lastByte` is the last one it
// gave (none for an empty file).
Copy copyFile(const InputName& file, JoinedOutput& output, RunControl& run, QString& error,
              std::optional<char>& lastByte) {
    JoinInput input;
    input.onConsumed([&run](qint64 bytes) { run.read(bytes); });
    if (!openInput(input, file, run)) {
        error = input.error();
        return Copy::Unreadable;
    }
    // Steps small enough for a stop to be heard soon.
    constexpr qint64 kCopyStep = qint64(16) << 20;
    bool copying = true;
    for (;;) {
        if (run.stopped()) return Copy::Stopped;
        if (copying) {
            const qint64 copied = output.copyFrom(input, kCopyStep, lastByte);
            if (copied > 0) continue;
            if (copied == -1) return Copy::Done;  // the caller reports the output's failure
            copying = copied == 0;
        }
        qsizetype room = 0;
        char* space = output.appendSpace(room);
        if (output.failed()) return Copy::Done;
        const qint64 got = input.read(space, room);
        if (got < 0) {  // what was read before stays joined
            error = input.error();
            return Copy::FailedMidway;
        }
        if (got > 0) lastByte = space[got - 1];
        if (got == 0 || !output.commitAppended(got)) return Copy::Done;
    }
}

// The same with every line begun by `label`, the file's bytes otherwise as
// they are.
Copy copyFileLabelled(const InputName& file, const QByteArray& label, JoinedOutput& output,
                      RunControl& run, QString& error, std::optional<char>& lastByte) {
    JoinInput input;
    input.onConsumed([&run](qint64 bytes) { run.read(bytes); });
    if (!openInput(input, file, run)) {
        error = input.error();
        return Copy::Unreadable;
    }
    std::vector<char> block(std::size_t(readerBufferSize(1)));
    bool lineStart = true;
    for (;;) {
        if (run.stopped()) return Copy::Stopped;
        const qint64 got = input.read(block.data(), qint64(block.size()));
        if (got < 0) {
            error = input.error();
            return Copy::FailedMidway;
        }
        if (got == 0) return Copy::Done;
        for (const char* at = block.data(); at < block.data() + got;) {
            if (lineStart) output.append(label);
            const char* end = static_cast<const char*>(
                std::memchr(at, '\n', std::size_t(block.data() + got - at)));
            lineStart = end != nullptr;
            end = end ? end + 1 : block.data() + got;
            output.append(at, qsizetype(end - at));
            at = end;
        }
        lastByte = block[std::size_t(got - 1)];
        if (output.failed()) return Copy::Done;
    }
}

// Streams one file into the output line by line, each line behind its label.
Copy copyLabelled(const InputName& file, const QByteArray& label, JoinedOutput& output,
                  RunControl& run, QString& error, std::optional<char>& lastByte) {
    LineReader reader;
    if (!startReading(reader, file, readerBufferSize(1), run)) {
        error = reader.error();
        return Copy::Unreadable;
    }
    const QByteArray& lineEnd = run.request.lineEnd;
    std::string_view piece;
    bool last = false;
    while (reader.nextLine(piece, last)) {
        if (reader.contentBytes() == 0) break;  // an empty file has no lines to label
        output.append(label);
        output.append(piece.data(), qsizetype(piece.size()));
        while (!last && reader.nextPiece(piece, last)) {
            if (run.stopped()) return Copy::Stopped;
            output.append(piece.data(), qsizetype(piece.size()));
        }
        if (!last) break;
        output.append(lineEnd);
        lastByte = '\n';
        if (!run.wroteEntry()) return Copy::Stopped;
        if (output.failed()) return Copy::Done;
    }
    if (run.stopped()) return Copy::Stopped;
    if (reader.error().isEmpty()) return Copy::Done;
    error = reader.error();
    return Copy::FailedMidway;
}

}  // namespace

JoinOutcome joinVertically(JoinedOutput& output, RunControl& run) {
    const int fileCount = run.request.fileCount;
    int read = 0;
    for (int i = 1; i <= fileCount; ++i) {
        std::optional<InputName> file;
        if (!run.beginFile(i, file)) return JoinOutcome::Cancelled;
        if (!file) continue;
        QString error;
        const QByteArray label = run.labelOf(*file, i);
        // As cat does: the file's bytes, and a line end only where its last
        // line has none; or the window's way: every file followed by a line
        // end, or labelled line by line.
        const bool asCat = run.request.lineEndOnlyWhereMissing;
        std::optional<char> lastByte;
        const Copy copy = label.isEmpty() ? copyFile(*file, output, run, error, lastByte)
                          : asCat ? copyFileLabelled(*file, label, output, run, error, lastByte)
                                  : copyLabelled(*file, label, output, run, error, lastByte);
        if (copy == Copy::Stopped) return JoinOutcome::Cancelled;
        if (copy == Copy::Unreadable) {
            run.failed(join_steps::VerticalRead, *file, error);
            continue;
        }
        if (copy == Copy::FailedMidway) run.failed(join_steps::VerticalRead, *file, error);
        // One that failed before it gave anything adds nothing, as one that
        // could not be opened: when every input failed so, nothing is written.
        if (copy == Copy::FailedMidway && !lastByte) continue;
        ++read;
        // A file that failed midway still ends its part with its line end.
        if (asCat ? lastByte && *lastByte != '\n' : label.isEmpty())
            output.append(run.request.lineEnd);
        if (output.failed()) {
            run.host.failed(join_steps::VerticalWrite, output.error());
            return JoinOutcome::Failed;
        }
    }
    if (read == 0 && fileCount > 0) return JoinOutcome::NothingRead;
    return run.finish(output, join_steps::VerticalWrite);
}

}  // namespace varrowby
