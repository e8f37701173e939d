// The horizontal join and the merge by time read all their files side by side.
// Where there are more files than can be open at once (for want of
// descriptors, or to keep the read buffers within the memory bound), they work
// in rounds, as sort does with its batches: each group of files is joined into
// an unnamed temporary file as records (see JoinedOutput::writeRecords), and
// the records are then joined into the output; while there are too many
// temporary files, they are first joined into one.
//
// Either way the bytes are the same. A row is its files' lines in list order,
// whichever group they were in. The merge takes, at every level, the earliest
// head and, on a tie, the file (or group of files) higher in the list; a run of
// entries that goes back in time within one file follows the entry before it,
// at every level alike.
#include "join/run/join_rounds.h"

#include "join/merge/entry_queue.h"
#include "join/merge/merge_by_time.h"
#include "join/output/record_file.h"
#include "join/rows/side_by_side_rows.h"
#include "platform/files/io_error.h"
#include "platform/output/scratch_output.h"
#include "platform/output/unnamed_file.h"
#include "platform/process_limits.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace varrowby {

namespace {

// How many files are read side by side at most: half of what the descriptors
// allow beyond a few the program keeps for itself (the other half holds the
// temporary files of the rounds), and no more than keep their read buffers
// (6 KiB each at that count, 24 MiB in all) within the memory bound. Up to
// that count a merge needs no rounds, whose temporary files take every byte
// twice more (4,096 files: 1.67 s in one pass, 2.05 s in rounds of 512).
int filesAtOnce() {
    constexpr int kMostAtOnce = 4096;
    // Beside those open already (standard streams, files followed later).
    constexpr int kKeptForTheProgram = 24;
    return std::clamp((openFileLimit() - openFileCount() - kKeptForTheProgram) / 2, 2, kMostAtOnce);
}

// The parts' records into `output` (records again where it writes records):
// merged by time, or side by side as rows. Written, Cancelled or Failed.
JoinOutcome joinParts(const std::vector<RecordFile>& parts, JoinedOutput& output, RunControl& run,
                      IoError& readError) {
    std::vector<RecordReader> readers;
    readers.reserve(parts.size());
    const qsizetype bufferSize = readerBufferSize(int(parts.size()));
    for (const RecordFile& part : parts) readers.emplace_back(part, bufferSize);
    std::vector<LogInstant> heads(readers.size());
    std::vector<bool> ended(readers.size(), false);
    const auto advance = [&](size_t k) {
        if (!readers[k].next(heads[k])) ended[k] = true;
        return !ended[k] || readers[k].error() == 0;
    };
    const auto failedReading = [&](size_t k) {
        readError = IoError::fromNumber(readers[k].error(), temporaryName());
        return JoinOutcome::Failed;
    };
    for (size_t k = 0; k < readers.size(); ++k)
        if (!advance(k)) return failedReading(k);
    const bool records = output.writesRecords();
    if (run.request.direction == JoinDirection::ByTime) {
        // As the merge of the files themselves: the earliest head, the part
        // higher in the list on a tie, and a part goes on while it is earliest.
        EntryQueue next(readers.size());
        for (size_t k = 0; k < readers.size(); ++k)
            if (!ended[k]) next.put(heads[k].seconds, heads[k].nanoseconds, k);
        while (!next.empty() && !output.failed()) {
            const size_t k = next.winner().file;
            if (records) output.beginRecord(heads[k]);
            if (!readers[k].copyTo(&output)) return failedReading(k);
            if (records) output.endRecord();
            if (!run.wroteEntry()) return JoinOutcome::Cancelled;
            if (!advance(k)) return failedReading(k);
            if (ended[k])
                next.removeWinner();
            else
                next.replaceWinner(heads[k].seconds, heads[k].nanoseconds);
        }
    } else {
        const QByteArray& separator = run.request.separator;
        for (bool rowBegun = true; rowBegun && !output.failed();) {
            rowBegun = false;
            for (size_t k = 0; k < readers.size(); ++k) {
                if (ended[k]) continue;
                if (rowBegun)
                    output.append(separator);
                else if (records)
                    output.beginRecord({});
                rowBegun = true;
                if (!readers[k].copyTo(&output)) return failedReading(k);
                if (!advance(k)) return failedReading(k);
            }
            if (rowBegun) records ? output.endRecord() : void(output.append(run.request.lineEnd));
            if (!run.wroteEntry()) return JoinOutcome::Cancelled;
        }
    }
    return output.failed() ? JoinOutcome::Failed : JoinOutcome::Written;
}

// A new part holding what `fill` writes into it as records; Failed (reported)
// when it cannot be made or written.
template <typename Fill>
JoinOutcome makePart(std::vector<RecordFile>& parts, RunControl& run, Fill fill) {
    RecordFile part;
    if (part.handle() < 0) {
        run.host.failed(join_steps::HorizontalWrite,
                        IoError::fromNumber(part.error(), temporaryName()));
        return JoinOutcome::Failed;
    }
    JoinedOutput records(std::make_unique<ScratchOutput>(part.handle()), temporaryName());
    records.writeRecords();
    const JoinOutcome outcome = fill(records);
    if (outcome == JoinOutcome::Cancelled) return outcome;
    // A part that could not be read back was reported where that happened.
    if (outcome == JoinOutcome::Failed && !records.failed()) return outcome;
    if (!records.commit()) {
        run.host.failed(join_steps::HorizontalWrite, records.error());
        return JoinOutcome::Failed;
    }
    parts.push_back(std::move(part));
    return JoinOutcome::Written;
}

}  // namespace

JoinOutcome joinSideBySide(JoinedOutput& output, RunControl& run) {
    const int fileCount = run.request.fileCount;
    const bool byTime = run.request.direction == JoinDirection::ByTime;
    int read = 0;
    const auto joinFiles = [&](JoinedOutput& into, int first, int last) {
        return byTime ? mergeFilesByTime(into, run, first, last, read)
                      : joinFilesHorizontally(into, run, first, last, read);
    };
    const int atOnce = filesAtOnce();
    if (fileCount <= atOnce) {
        if (joinFiles(output, 1, fileCount) == JoinOutcome::Cancelled)
            return JoinOutcome::Cancelled;
        if (read == 0 && fileCount > 0) return JoinOutcome::NothingRead;
        return run.finish(output, join_steps::HorizontalWrite);
    }

    std::vector<RecordFile> parts;
    IoError readError;
    const auto joinPartsInto = [&](JoinedOutput& into) {
        const JoinOutcome outcome = joinParts(parts, into, run, readError);
        if (!readError.reason.isEmpty()) run.host.failed(join_steps::HorizontalRead, readError);
        return outcome;
    };
    for (int first = 1; first <= fileCount; first += atOnce) {
        const int last = std::min(fileCount, first + atOnce - 1);
        JoinOutcome outcome =
            makePart(parts, run, [&](JoinedOutput& into) { return joinFiles(into, first, last); });
        if (outcome != JoinOutcome::Written) return outcome;
        // Too many parts to hold open: they become one.
        if (int(parts.size()) == atOnce && last < fileCount) {
            std::vector<RecordFile> joined;
            outcome = makePart(joined, run, joinPartsInto);
            if (outcome != JoinOutcome::Written) return outcome;
            parts = std::move(joined);
        }
    }
    if (read == 0) return JoinOutcome::NothingRead;
    const JoinOutcome outcome = joinPartsInto(output);
    if (outcome == JoinOutcome::Cancelled) return outcome;
    if (!readError.reason.isEmpty()) return JoinOutcome::Failed;
    return run.finish(output, join_steps::HorizontalWrite);
}

}  // namespace varrowby
