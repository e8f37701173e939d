#include "join/join_engine.h"

#include "join/engine_parts.h"
#include "join/line_reader.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace varrowby {

namespace {

enum class Copy { Done, Unreadable, FailedMidway, Stopped };

// Streams one file into the output in large blocks.
Copy copyFile(const QString& path, JoinedOutput& output, JoinCallbacks& callbacks, QString& error) {
    JoinInput input;
    input.onConsumed([&callbacks](qint64 bytes) { callbacks.read(bytes); });
    if (!callbacks.openInput(input, path)) {
        error = input.error();
        return Copy::Unreadable;
    }
    for (;;) {
        if (callbacks.cancelled()) return Copy::Stopped;
        qsizetype room = 0;
        char* space = output.appendSpace(room);
        if (output.failed()) return Copy::Done;
        const qint64 got = input.read(space, room);
        if (got < 0) {  // what was read before stays joined
            error = input.error();
            return Copy::FailedMidway;
        }
        if (got == 0 || !output.commitAppended(got)) return Copy::Done;
    }
}

// Streams one file into the output line by line, each line behind its label.
Copy copyLabelled(const QString& path, const QByteArray& label, const QByteArray& lineEnd,
                  JoinedOutput& output, JoinCallbacks& callbacks, QString& error) {
    LineReader reader;
    if (!startReading(reader, path, readerBufferSize(1), callbacks)) {
        error = reader.error();
        return Copy::Unreadable;
    }
    std::string_view piece;
    bool last = false;
    for (unsigned lines = 1; reader.nextLine(piece, last); ++lines) {
        if (lines % 4096 == 0 && callbacks.cancelled()) return Copy::Stopped;
        if (reader.contentBytes() == 0) break;  // an empty file has no lines to label
        output.append(label);
        output.append(piece.data(), qsizetype(piece.size()));
        while (!last && reader.nextPiece(piece, last))
            output.append(piece.data(), qsizetype(piece.size()));
        if (!last) break;
        output.append(lineEnd);
        if (output.failed()) return Copy::Done;
    }
    if (reader.error().isEmpty()) return Copy::Done;
    error = reader.error();
    return Copy::FailedMidway;
}

}  // namespace

JoinOutcome finish(JoinedOutput& output, int writeStep, JoinCallbacks& callbacks) {
    if (output.commit()) return JoinOutcome::Written;
    callbacks.failed(writeStep, output.error(), output.name());
    return JoinOutcome::Failed;
}

qsizetype readerBufferSize(int fileCount) {
    constexpr qsizetype kLargest = qsizetype(1) << 20;
    constexpr qsizetype kSmallest = qsizetype(64) << 10;
    constexpr qsizetype kAllInputs = qsizetype(256) << 20;
    return std::clamp(kAllInputs / std::max(fileCount, 1), kSmallest, kLargest);
}

bool startReading(LineReader& reader, const QString& path, qsizetype bufferSize,
                  JoinCallbacks& callbacks, bool readAhead) {
    reader.input().onConsumed([&callbacks](qint64 bytes) { callbacks.read(bytes); });
    return callbacks.openInput(reader.input(), path) && reader.start(bufferSize, readAhead);
}

JoinOutcome joinVertically(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks) {
    const QByteArray lineEnd = callbacks.lineEnd();
    int read = 0;
    for (int i = 1; i <= fileCount; ++i) {
        const std::optional<QString> path = callbacks.beginFile(i);
        if (callbacks.cancelled()) return JoinOutcome::Cancelled;
        if (!path) continue;
        QString error;
        const QByteArray label = callbacks.label();
        const Copy copy = label.isEmpty()
                              ? copyFile(*path, output, callbacks, error)
                              : copyLabelled(*path, label, lineEnd, output, callbacks, error);
        if (copy == Copy::Stopped) return JoinOutcome::Cancelled;
        if (copy == Copy::Unreadable) {
            callbacks.failed(join_steps::VerticalRead, error, *path);
            continue;
        }
        ++read;
        // A file that failed midway still ends its part with its CR LF.
        if (copy == Copy::FailedMidway) callbacks.failed(join_steps::VerticalRead, error, *path);
        if (label.isEmpty()) output.append(lineEnd);
        if (output.failed()) {
            callbacks.failed(join_steps::VerticalWrite, output.error(), output.name());
            return JoinOutcome::Failed;
        }
    }
    if (read == 0 && fileCount > 0) return JoinOutcome::NothingRead;
    return finish(output, join_steps::VerticalWrite, callbacks);
}

namespace {

// One input of the horizontal join, read along with the others row by row.
struct JoinedFile {
    QString path;
    std::unique_ptr<LineReader> reader;
    QByteArray separator;  // put before its line in a row some earlier file began
};

}  // namespace

JoinOutcome joinHorizontally(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks) {
    const QByteArray rowEnd = callbacks.lineEnd();
    std::vector<JoinedFile> files;
    const qsizetype bufferSize = readerBufferSize(fileCount);
    for (int i = 1; i <= fileCount; ++i) {
        const std::optional<QString> path = callbacks.beginFile(i);
        if (callbacks.cancelled()) return JoinOutcome::Cancelled;
        if (!path) continue;
        auto reader = std::make_unique<LineReader>();
        if (!startReading(*reader, *path, bufferSize, callbacks, readsAhead(fileCount))) {
            callbacks.failed(join_steps::HorizontalRead, reader->error(), *path);
            continue;
        }
        files.push_back({*path, std::move(reader), callbacks.separator()});
    }
    if (files.empty() && fileCount > 0) return JoinOutcome::NothingRead;

    // Row j holds line j of every file that has one, in list order. A file
    // joins a row that an earlier file began with its separator, and begins
    // the row itself otherwise; exactly the rows of an in-memory join, where
    // a later file's extra lines start rows of their own.
    std::vector<JoinedFile*> active;
    for (JoinedFile& file : files) active.push_back(&file);
    for (unsigned rows = 0; !active.empty() && !output.failed(); ++rows) {
        constexpr unsigned kRowsBetweenStopChecks = 4096;
        if (rows % kRowsBetweenStopChecks == 0 && callbacks.cancelled())
            return JoinOutcome::Cancelled;
        bool rowBegun = false;
        bool someEnded = false;
        for (JoinedFile*& file : active) {
            std::string_view piece;
            bool last = false;
            if (!file->reader->nextLine(piece, last)) {
                if (!file->reader->error().isEmpty())
                    callbacks.failed(join_steps::HorizontalRead, file->reader->error(), file->path);
                file = nullptr;
                someEnded = true;
                continue;
            }
            if (rowBegun) output.append(file->separator);
            rowBegun = true;
            // A long line goes over in pieces, as it is read.
            output.append(piece.data(), qsizetype(piece.size()));
            while (!last && file->reader->nextPiece(piece, last))
                output.append(piece.data(), qsizetype(piece.size()));
            if (!last) {  // failed within the line: what was read of it stays
                callbacks.failed(join_steps::HorizontalRead, file->reader->error(), file->path);
                file = nullptr;
                someEnded = true;
            }
        }
        if (rowBegun) output.append(rowEnd);
        if (someEnded) std::erase(active, nullptr);
    }
    return finish(output, join_steps::HorizontalWrite, callbacks);
}

// The same into a file replaced when complete.
JoinOutcome joinVertically(int fileCount, const QString& outputPath, JoinCallbacks& callbacks) {
    JoinedOutput output(outputPath);
    return joinVertically(fileCount, output, callbacks);
}

JoinOutcome joinHorizontally(int fileCount, const QString& outputPath, JoinCallbacks& callbacks) {
    JoinedOutput output(outputPath);
    return joinHorizontally(fileCount, output, callbacks);
}

JoinOutcome mergeByTime(int fileCount, const QString& outputPath, JoinCallbacks& callbacks) {
    JoinedOutput output(outputPath);
    return mergeByTime(fileCount, output, callbacks);
}

}  // namespace varrowby
