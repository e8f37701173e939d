#include "join/output/run_control.h"

#include "join/request/input_label.h"

#include <algorithm>

namespace varrowby {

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
                        : file.stream         ? input.openStream(file.stream)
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

}  // namespace varrowby
