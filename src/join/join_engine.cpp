#include "join/join_engine.h"

#include "join/joined_output.h"
#include "join/line_reader.h"

#include <QFile>
#include <algorithm>
#include <numeric>
#include <vector>

namespace varrowby {

namespace {

constexpr char kRowEnd[] = "\r\n";

JoinOutcome finish(JoinedOutput& output, int writeStep, JoinCallbacks& callbacks) {
    if (output.commit())
        return JoinOutcome::Written;
    callbacks.failed(writeStep, output.error());
    return JoinOutcome::Failed;
}

// Streams one file into the output in large blocks; false when it could not be read.
bool copyFile(const QString& path, JoinedOutput& output, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    for (;;) {
        qsizetype room = 0;
        char* space = output.appendSpace(room);
        if (output.failed())
            return true;
        const qint64 got = file.read(space, room);
        if (got < 0) {
            error = file.errorString();
            return false;
        }
        if (got == 0 || !output.commitAppended(got))
            return true;
    }
}

}  // namespace

JoinOutcome joinVertically(int fileCount, const QString& outputPath, JoinCallbacks& callbacks) {
    JoinedOutput output(outputPath);
    for (int i = 1; i <= fileCount; ++i) {
        const std::optional<QString> path = callbacks.beginFile(i);
        if (callbacks.cancelled())
            return JoinOutcome::Cancelled;
        if (!path)
            continue;
        QString error;
        if (!copyFile(*path, output, error)) {
            callbacks.failed(join_steps::VerticalRead, error);
            continue;
        }
        output.append(kRowEnd, 2);
        if (output.failed()) {
            callbacks.failed(join_steps::VerticalWrite, output.error());
            return JoinOutcome::Failed;
        }
    }
    return finish(output, join_steps::VerticalWrite, callbacks);
}

namespace {

// One input of the horizontal join and how it meets the rows.
struct JoinedFile {
    FileLines lines;
    qsizetype rowsBefore;  // rows that existed when this file was read
    QByteArray separator;  // put before each of its lines that joins such a row
};

// Writes the rows: for row j, every file that has a line j, in list order.
// Files drop out of the walk once their lines are used up, so a long file
// among many short ones costs no more than its own lines.
void writeRows(const std::vector<JoinedFile>& files, qsizetype rowCount, JoinedOutput& output) {
    const qsizetype n = qsizetype(files.size());
    std::vector<qsizetype> next(size_t(n) + 1), prev(size_t(n) + 1);  // n is the head
    for (qsizetype k = 0; k <= n; ++k) {
        next[size_t(k)] = k + 1 <= n ? k + 1 : n;
        prev[size_t(k)] = k == 0 ? n : k - 1;
    }
    next[size_t(n)] = n > 0 ? 0 : n;
    prev[size_t(n)] = n > 0 ? n - 1 : n;

    std::vector<qsizetype> byEnd(static_cast<size_t>(n));  // files ordered by line count
    std::iota(byEnd.begin(), byEnd.end(), 0);
    std::stable_sort(byEnd.begin(), byEnd.end(), [&](qsizetype a, qsizetype b) {
        return files[size_t(a)].lines.count() < files[size_t(b)].lines.count();
    });
    size_t ended = 0;

    for (qsizetype row = 0; row < rowCount && !output.failed(); ++row) {
        for (; ended < byEnd.size() && files[size_t(byEnd[ended])].lines.count() <= row; ++ended) {
            const qsizetype k = byEnd[ended];
            next[size_t(prev[size_t(k)])] = next[size_t(k)];
            prev[size_t(next[size_t(k)])] = prev[size_t(k)];
        }
        for (qsizetype k = next[size_t(n)]; k != n; k = next[size_t(k)]) {
            const JoinedFile& file = files[size_t(k)];
            if (row < file.rowsBefore)
                output.append(file.separator);
            const std::string_view line = file.lines.line(row);
            output.append(line.data(), qsizetype(line.size()));
        }
        output.append(kRowEnd, 2);
    }
}

}  // namespace

JoinOutcome joinHorizontally(int fileCount, const QString& outputPath, JoinCallbacks& callbacks) {
    std::vector<JoinedFile> files;
    qsizetype rowCount = 0;
    for (int i = 1; i <= fileCount; ++i) {
        const std::optional<QString> path = callbacks.beginFile(i);
        if (callbacks.cancelled())
            return JoinOutcome::Cancelled;
        if (!path)
            continue;
        QString error;
        std::optional<FileLines> lines = ReadFileLines(*path, error);
        if (!lines) {
            callbacks.failed(join_steps::HorizontalRead, error);
            continue;
        }
        const qsizetype count = lines->count();
        files.push_back({std::move(*lines), rowCount,
                         rowCount > 0 ? callbacks.separator() : QByteArray()});
        rowCount = std::max(rowCount, count);
    }
    JoinedOutput output(outputPath);
    writeRows(files, rowCount, output);
    return finish(output, join_steps::HorizontalWrite, callbacks);
}

}  // namespace varrowby
