#include "join/join_engine.h"

#include "join/engine_parts.h"
#include "join/input_label.h"
#include "join/input/line_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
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
                  RunControl& run, QString& error) {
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
        if (!run.wroteEntry()) return Copy::Stopped;
        if (output.failed()) return Copy::Done;
    }
    if (run.stopped()) return Copy::Stopped;
    if (reader.error().isEmpty()) return Copy::Done;
    error = reader.error();
    return Copy::FailedMidway;
}

}  // namespace

QByteArray RunControl::labelOf(const InputName& file, int index) const {
    return inputLabel(request, file, index);
}

JoinOutcome RunControl::finish(JoinedOutput& output, int writeStep) {
    if (stopped_) return JoinOutcome::Cancelled;
    if (output.commit()) return JoinOutcome::Written;
    host.failed(writeStep, output.error());
    return JoinOutcome::Failed;
}

bool openInput(JoinInput& input, const InputName& file, const RunControl& run) {
    if (file.readUpTo) input.limitTo(*file.readUpTo);
    // A journal starts at --since (a time before 1970 is its start); other
    // inputs never look at it.
    if (run.window.since)
        input.startJournalAt(std::max<std::int64_t>(
            run.window.since->seconds * 1000000 + run.window.since->nanoseconds / 1000, 0));
    if (file.native.startsWith(kJournalInput))
        return input.openJournal(file.native.mid(kJournalInput.size()));
    const bool opened = run.request.dashIsStandardInput && file.native == "-"
                            ? input.openStandardInput()
                        : file.descriptor >= 0 ? input.openDuplicate(file.descriptor)
                                               : input.open(file.native);
    if (!opened) return false;
    // Reading what the run writes would never end, as `cat x >> x` would not.
    if (run.output && input.identity() == run.output) {
        input.refuse(QStringLiteral("input file is output file"));
        return false;
    }
    return true;
}

qsizetype readerBufferSize(int fileCount) {
    constexpr qsizetype kLargest = qsizetype(1) << 20;
    constexpr qsizetype kSmallest = qsizetype(6) << 10;
    constexpr qsizetype kAllInputs = qsizetype(8) << 20;
    return std::clamp(kAllInputs / std::max(fileCount, 1), kSmallest, kLargest);
}

qsizetype rowReaderBufferSize(int fileCount) {
    // A row takes a line from each file in turn, so every buffer is touched
    // each row: they stay in the processor's cache together only when all of
    // them are small (512 files: 0.29 s with 4 KiB each, 0.46 s with 16 KiB).
    constexpr qsizetype kLargest = qsizetype(1) << 20;
    constexpr qsizetype kSmallest = qsizetype(4) << 10;
    constexpr qsizetype kAllInputs = qsizetype(2) << 20;
    return std::clamp(kAllInputs / std::max(fileCount, 1), kSmallest, kLargest);
}

bool startReading(LineReader& reader, const InputName& file, qsizetype bufferSize, RunControl& run,
                  bool readAhead) {
    reader.input().onConsumed([&run](qint64 bytes) { run.read(bytes); });
    return openInput(reader.input(), file, run) && reader.start(bufferSize, readAhead);
}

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
                                  : copyLabelled(*file, label, output, run, error);
        if (copy == Copy::Stopped) return JoinOutcome::Cancelled;
        if (copy == Copy::Unreadable) {
            run.failed(join_steps::VerticalRead, *file, error);
            continue;
        }
        ++read;
        // A file that failed midway still ends its part with its line end.
        if (copy == Copy::FailedMidway) run.failed(join_steps::VerticalRead, *file, error);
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

namespace {

// One input of the horizontal join, read along with the others row by row.
struct JoinedFile {
    InputName name;
    std::unique_ptr<LineReader> reader;
};

}  // namespace

JoinOutcome joinFilesHorizontally(JoinedOutput& output, RunControl& run, int first, int last,
                                  int& read) {
    const QByteArray& rowEnd = run.request.lineEnd;
    const QByteArray& separator = run.request.separator;
    std::vector<JoinedFile> files;
    const qsizetype bufferSize = rowReaderBufferSize(last - first + 1);
    for (int i = first; i <= last; ++i) {
        std::optional<InputName> file;
        if (!run.beginFile(i, file)) return JoinOutcome::Cancelled;
        if (!file) continue;
        auto reader = std::make_unique<LineReader>();
        if (!startReading(*reader, *file, bufferSize, run, readsAhead(last - first + 1))) {
            run.failed(join_steps::HorizontalRead, *file, reader->error());
            continue;
        }
        files.push_back({*file, std::move(reader)});
        ++read;
    }
    if (run.stopped()) return JoinOutcome::Cancelled;

    // Row j holds line j of every file that has one, in list order. A file
    // joins a row that an earlier file began with the separator, and begins
    // the row itself otherwise; exactly the rows of an in-memory join, where
    // a later file's extra lines start rows of their own.
    std::vector<JoinedFile*> active;
    for (JoinedFile& file : files) active.push_back(&file);
    while (!active.empty() && !output.failed()) {
        bool rowBegun = false;
        bool someEnded = false;
        for (JoinedFile*& file : active) {
            std::string_view piece;
            bool last = false;
            if (!file->reader->nextLine(piece, last)) {
                if (!file->reader->error().isEmpty())
                    run.failed(join_steps::HorizontalRead, file->name, file->reader->error());
                file = nullptr;
                someEnded = true;
                continue;
            }
            if (rowBegun)
                output.append(separator);
            else if (output.writesRecords())
                output.beginRecord({});
            rowBegun = true;
            // A long line goes over in pieces, as it is read.
            output.append(piece.data(), qsizetype(piece.size()));
            while (!last && file->reader->nextPiece(piece, last)) {
                if (run.stopped()) return JoinOutcome::Cancelled;
                output.append(piece.data(), qsizetype(piece.size()));
            }
            if (!last) {  // failed within the line: what was read of it stays
                run.failed(join_steps::HorizontalRead, file->name, file->reader->error());
                file = nullptr;
                someEnded = true;
            }
        }
        if (rowBegun) output.writesRecords() ? output.endRecord() : void(output.append(rowEnd));
        if (!run.wroteEntry()) return JoinOutcome::Cancelled;
        if (someEnded) std::erase(active, nullptr);
    }
    return output.failed() ? JoinOutcome::Failed : JoinOutcome::Written;
}

JoinOutcome runJoin(const JoinRequest& request, JoinedOutput& output, JoinHost& host) {
    RunControl run(request, host);
    // Opened first, so that an input found to be the output is left unread.
    if (!output.open()) {
        host.failed(request.direction == JoinDirection::Vertical ? join_steps::VerticalWrite
                                                                 : join_steps::HorizontalWrite,
                    output.error());
        return JoinOutcome::Failed;
    }
    run.output = output.fileWrittenInto();
    if (request.direction == JoinDirection::ByTime && request.clipTo > 0) {
        // Every file's entries within one file's span, widened by the context.
        const auto span = spanOfFile(run, request.clipTo);
        if (run.stopped()) return JoinOutcome::Cancelled;
        if (!span) return JoinOutcome::NothingRead;
        const LogInstant since = shifted(span->first, -request.clipContext),
                         until = shifted(span->second, request.clipContext + 1);
        if (!run.window.since || *run.window.since < since) run.window.since = since;
        if (!run.window.until || until < *run.window.until) run.window.until = until;
    }
    switch (request.direction) {
        case JoinDirection::Vertical:
            return joinVertically(output, run);
        case JoinDirection::Horizontal:
        case JoinDirection::ByTime:
            return joinSideBySide(output, run);
    }
    return JoinOutcome::Failed;
}

JoinOutcome runJoin(const JoinRequest& request, JoinHost& host) {
    JoinedOutput output(request.outputPath);
    return runJoin(request, output, host);
}

}  // namespace varrowby
