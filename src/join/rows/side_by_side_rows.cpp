#include "join/rows/side_by_side_rows.h"

#include "join/input/line_reader.h"

#include <memory>
#include <vector>

namespace varrowby {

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

}  // namespace varrowby
