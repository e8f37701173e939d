/*
 * Sets up one FollowedFile per input and opens it, so that the first pass reads through that same
 * descriptor up to where following takes over (readAsFollowed()). run() then loops: it polls every
 * file, drops entries before --since, queues the rest in a FollowOrder, writes what is due, and
 * flushes. Between rounds it waits on a FileWatch of the paths, until a signal, --until, an output
 * failure, or every file being given up ends it.
 */
#include "join/follow/following.h"

#include "join/follow/follow_order.h"
#include "join/request/input_label.h"
#include "platform/files/file_watch.h"
#include "platform/files/input_file.h"
#include "platform/process_limits.h"
#include "platform/signals/signal_policy.h"

#include <algorithm>
#include <limits>

namespace varrowby {

namespace {
// Descriptors left to the first pass and the program beside the followed files.
constexpr int kLeftToTheJoin = 32;
}  // namespace

Following::Following(const JoinRequest& request, const QList<QByteArray>& paths,
                     const QStringList& shown, std::chrono::milliseconds wait,
                     std::function<void(const QString&)> tell,
                     const std::function<CopyOpener(int index)>& remoteCopyOf)
    : request_(request), paths_(paths), wait_(wait), tell_(std::move(tell)) {
    const int limit = openFileLimit();
    // `open` rises only when a file opens, so the test below counts each file followed so far
    // without asking the system again.
    int open = openFileCount();  // counted once: each file followed holds one more
    for (int k = 0; k < paths.size(); ++k) {
        const int index = k + 1;
        FollowedFile::Setup setup;
        setup.index = index;
        setup.path = paths[k];
        setup.shown = shown.value(k);
        setup.label = inputLabel(request, InputName{setup.shown, setup.path}, index);
        setup.lineEnd = request.lineEnd;
        setup.byTime = request.direction == JoinDirection::ByTime;
        setup.linesAsTheyAre = !setup.byTime && request.lineEndOnlyWhereMissing;
        setup.dimStamps = setup.byTime && request.color;
        const JoinRequest::FileClock clock = request.clockOf(index);
        setup.forms = clock.forms;
        setup.zone = clock.zone;
        setup.shift = clock.shift;
        if (remoteCopyOf) setup.remoteCopy = remoteCopyOf(index);
        // With a limit of 1024 and 992 descriptors open, 992 + 32 >= 1024 refuses this file and
        // every later one. Refused inputs get no entry in `files_`, so positions there do not
        // match input places; `index()` does.
        if (open + kLeftToTheJoin >= limit) {
            tell_(setup.shown + QStringLiteral(": not followed: more files than can be open at "
                                               "once (the limit is %1)")
                                    .arg(limit));
            someNotFollowed_ = true;
            // The first pass reads it all the same, by its name.
            firstPassEnd_ << std::max<qint64>(regularFileSize(paths[k]), 0);
            descriptor_ << -1;
            continue;
        }
        auto file = std::make_unique<FollowedFile>(std::move(setup));
        // What keeps it from being opened now, the first pass reports.
        if (file->open()) {
            file->takeProblem();
            ++open;
        }
        // A file not opened now leaves the first pass with 0 bytes and descriptor -1.
        firstPassEnd_ << (file->descriptor() >= 0 ? file->firstPassEnd() : 0);
        descriptor_ << file->descriptor();
        files_.push_back(std::move(file));
    }
}

void Following::readAsFollowed(int index, InputName& name) const {
    // An index out of range gives 0 and -1, QList::value's defaults here.
    name.readUpTo = firstPassEnd_.value(index - 1);
    name.descriptor = descriptor_.value(index - 1, -1);
}

void Following::leaveOut(std::optional<FileIdentity> fileWrittenInto) {
    if (!fileWrittenInto) return;
    // A file never opened has no identity, and an empty optional never equals the engaged one, so
    // it stays followed.
    std::erase_if(files_, [&](const std::unique_ptr<FollowedFile>& file) {
        return file->identity() == fileWrittenInto;
    });
}

// Writes the entries in turn; false once one is past --until.
bool Following::write(const std::vector<FollowedEntry>& entries, JoinedOutput& output) {
    const TimeWindow& window = request_.timeWindow;
    for (const FollowedEntry& entry : entries) {
        // The first entry at or after --until stops the write, and the entries after it in
        // `entries` are not written.
        if (request_.direction == JoinDirection::ByTime && window.until &&
            !(entry.time < *window.until)) {
            pastUntil_ = true;
            return false;
        }
        output.append(entry.bytes);
    }
    return true;
}

Following::Ended Following::run(JoinedOutput& output) {
    const bool byTime = request_.direction == JoinDirection::ByTime;
    const std::optional<LogInstant>& since = request_.timeWindow.since;
    FileWatch watch(paths_);
    FollowOrder order(byTime, wait_);
    // A file not followed holds nothing up.
    std::vector<LogInstant> latest(std::size_t(paths_.size()) + 1,
                                   LogInstant{std::numeric_limits<std::int64_t>::max(), 0});
    constexpr int kLookAgainMs = 100;
    for (;;) {
        const int signal = endingSignalNoted();
        const FollowClock::time_point now = FollowClock::now();
        std::vector<FollowedEntry> ready;
        for (const auto& file : files_) {
            file->poll(ready, now, wait_);
            // On a signal, each file's begun entry is completed now, since this round is the last.
            if (signal) file->finish(ready, now);  // every complete line read goes out
            if (const QString problem = file->takeProblem(); !problem.isEmpty())
                tell_(file->shown() + QStringLiteral(": ") + problem);
            latest[std::size_t(file->index())] = file->latest();
        }
        for (FollowedEntry& entry : ready) {
            if (byTime && since && entry.time < *since) continue;
            if (!entry.atOnce) {
                order.add(std::move(entry));
            } else if (!write(order.before(entry), output) || !write({entry}, output)) {
                break;
            }
        }
        // On a signal, everything held goes out without waiting.
        if (!pastUntil_) write(signal ? order.all() : order.due(latest, now), output);
        if (!output.flush()) return {Ended::OutputFailed, 0, someNotFollowed_};
        for (const auto& file : files_) someNotFollowed_ = someNotFollowed_ || file->givenUp();
        // Every file given up ends following even without a signal; an empty `files_` never ends
        // it this way.
        if (!files_.empty() && std::all_of(files_.begin(), files_.end(),
                                           [](const auto& file) { return file->givenUp(); }))
            return {Ended::NothingLeft, 0, true};
        if (signal) return {Ended::Signal, signal, someNotFollowed_};
        if (pastUntil_) return {Ended::PastUntil, 0, someNotFollowed_};
        // Waits up to 100 ms for a change to the paths before looking again.
        watch.wait(kLookAgainMs);
    }
}

}  // namespace varrowby
