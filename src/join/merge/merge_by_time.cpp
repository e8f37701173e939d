// The merge by time: a streaming k-way merge of the files' entries (see
// EntryReader), in true time order: a file out of order has its entries
// sorted first. Memory does not grow with a line, an entry or a file.
#include "join/merge/merge_by_time.h"

#include "join/merge/entry_queue.h"
#include "join/merge/entry_reader.h"
#include "join/merge/sort_budget.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace varrowby {

namespace {

// What the merge tells about the files once they end (read failures, what
// had to be assumed), held while the merge may still be taken back, so that
// nothing is told twice.
class HeldReports {
  public:
    HeldReports(JoinHost& host, bool held) : host_(host), held_(held) {}
    ~HeldReports() {
        for (const auto& report : reports_) report();
    }
    void failed(int step, const InputName& file, const QString& reason) {
        tell([=, this] { host_.failed(step, IoError{file.shown, 0, reason}); });
    }
    void warnings(const QString& name, const std::vector<StampWarning>& warnings) {
        for (const StampWarning& warning : warnings)
            tell([=, this] { host_.stampWarning(name, warning); });
    }
    // The merge was taken back: what it found is found again.
    void drop() { reports_.clear(); }

  private:
    void tell(std::function<void()> report) {
        if (held_)
            reports_.push_back(std::move(report));
        else
            report();
    }
    JoinHost& host_;
    bool held_;
    std::vector<std::function<void()>> reports_;
};

enum class Pass { Written, Failed, Cancelled, OutOfOrder };

// What the request says of file `index`'s stamps: its clock, set on the
// reader, and the forms to learn them from.
const std::vector<StampFormInUse>& readAsAsked(EntryReader& file, const JoinRequest& request,
                                               int index) {
    const JoinRequest::FileClock clock = request.clockOf(index);
    file.setClock(clock.zone, clock.shift);
    return *clock.forms;
}

// The opened files' entries merged by time into `output`; OutOfOrder as soon
// as a file gives an entry earlier than the one before it.
Pass mergeOpened(const std::vector<std::unique_ptr<EntryReader>>& files, JoinedOutput& output,
                 RunControl& run, HeldReports& reports, qint64& outsideWindow) {
    const TimeWindow& window = run.window;
    EntryQueue next(files.size());
    for (size_t k = 0; k < files.size(); ++k)
        next.put(files[k]->time().seconds, files[k]->time().nanoseconds, k);
    if (next.empty()) return Pass::Written;
    // The file goes on while its next entry is still the earliest; then the
    // earliest takes its place.
    size_t k = next.winner().file;
    while (!output.failed()) {
        EntryReader& file = *files[k];
        // Records of a round keep the entries outside the window too, as
        // empty ones, entry for entry.
        const bool kept = !window.bounded() || window.holds(file.time());
        outsideWindow += kept ? 0 : 1;
        if (output.writesRecords()) output.beginRecord(file.time());
        const AfterEntry entry = file.write(output, kept);
        if (output.writesRecords()) output.endRecord();
        if (entry == AfterEntry::Stopped || !run.wroteEntry()) return Pass::Cancelled;
        if (entry == AfterEntry::Ended) {
            if (!file.error().isEmpty())
                reports.failed(join_steps::HorizontalRead, file.name(), file.error());
            else
                reports.warnings(file.name().shown, file.warningsAtEnd());
            next.removeWinner();
            if (next.empty()) break;
            k = next.winner().file;
            continue;
        }
        if (file.outOfOrder()) return Pass::OutOfOrder;
        k = next.replaceWinner(file.time().seconds, file.time().nanoseconds);
    }
    return output.failed() ? Pass::Failed : Pass::Written;
}

}  // namespace

std::optional<std::pair<LogInstant, LogInstant>> spanOfFile(RunControl& run, int index) {
    std::optional<InputName> name;
    if (!run.beginFile(index, name) || !name) return std::nullopt;
    EntryReader file(*name, {}, run.request.lineEnd, run);
    if (!file.open(readerBufferSize(1), false, readAsAsked(file, run.request, index))) {
        if (!run.stopped()) run.failed(join_steps::HorizontalRead, *name, file.error());
        return std::nullopt;
    }
    if (file.stampless()) {
        run.failed(join_steps::HorizontalRead, *name,
                   QStringLiteral("no timestamps recognised, so there is no span to clip to"));
        return std::nullopt;
    }
    const std::pair<LogInstant, LogInstant> span = file.span();
    if (!file.error().isEmpty()) {
        run.failed(join_steps::HorizontalRead, *name, file.error());
        return std::nullopt;
    }
    return span;
}

// The files are merged as they stand, which is time order when each file's
// entries are. The first entry found earlier than the one before it in its
// file takes back what was written, and the merge starts again with the
// entries of each file that is out of order sorted (see EntryRuns). Where
// what was written cannot be taken back (a pipe, a terminal), each file's
// order is checked before anything is written.
JoinOutcome mergeFilesByTime(JoinedOutput& output, RunControl& run, int first, int last,
                             int& read) {
    const int fileCount = last - first + 1;
    const bool mayTakeBack = output.canTakeBack();
    // One memory for sorting, shared by every file out of order.
    SortBudget sortBudget(run.request.sortMemory, fileCount);
    std::vector<std::unique_ptr<EntryReader>> files;
    const qsizetype bufferSize = readerBufferSize(fileCount);
    const TimeWindow& window = run.window;
    for (int i = first; i <= last; ++i) {
        std::optional<InputName> name;
        if (!run.beginFile(i, name)) return JoinOutcome::Cancelled;
        if (!name) continue;
        auto file =
            std::make_unique<EntryReader>(*name, run.labelOf(*name, i), run.request.lineEnd, run);
        if (!file->open(bufferSize, readsAhead(fileCount), readAsAsked(*file, run.request, i),
                        mayTakeBack ? nullptr : &sortBudget)) {
            if (run.stopped()) return JoinOutcome::Cancelled;
            run.failed(join_steps::HorizontalRead, *name, file->error());
            continue;
        }
        ++read;
        if (file->empty()) continue;  // adds nothing
        if (file->stampless()) run.host.noTimestamps(name->shown, file->firstLine());
        for (const StampWarning& warning : file->warningsAtStart())
            run.host.stampWarning(name->shown, warning);
        if (file->stampless() && window.bounded()) continue;  // no instant: outside any window
        files.push_back(std::move(file));
    }
    if (run.stopped()) return JoinOutcome::Cancelled;

    for (bool sorted = !mayTakeBack;; sorted = true) {
        HeldReports reports(run.host, !sorted);
        qint64 outsideWindow = 0;
        switch (mergeOpened(files, output, run, reports, outsideWindow)) {
            case Pass::Written:
                if (outsideWindow > 0) run.host.outsideTimeWindow(outsideWindow);
                return JoinOutcome::Written;
            case Pass::Cancelled: return JoinOutcome::Cancelled;
            case Pass::Failed: return JoinOutcome::Failed;
            case Pass::OutOfOrder: break;
        }
        reports.drop();
        if (!output.takeBack()) return JoinOutcome::Failed;
        for (auto file = files.begin(); file != files.end();) {
            if ((*file)->sortFromTheStart(sortBudget)) {
                ++file;
                continue;
            }
            if (run.stopped()) return JoinOutcome::Cancelled;
            run.failed(join_steps::HorizontalRead, (*file)->name(), (*file)->error());
            file = files.erase(file);
            --read;  // left out after all
        }
    }
}

}  // namespace varrowby
