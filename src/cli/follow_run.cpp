/*
 * Follows the inputs after the first pass of a join. The constructor opens each input at once,
 * within the open-file limit, and appends to the request where the first pass should stop reading
 * it and which descriptor it reads through, one pair per input in order. run then loops, polling
 * each followed file, ordering and writing its entries and flushing, until an ending signal,
 * --until or a failed output gives the exit status.
 */
#include "cli/follow_run.h"

#include "cli/exit_status.h"
#include "join/follow/follow_order.h"
#include "join/input_label.h"
#include "platform/files/file_watch.h"
#include "platform/files/input_file.h"
#include "platform/process_limits.h"
#include "platform/signals/signal_policy.h"

#include <limits>

namespace varrowby {

namespace {
// Descriptors left to the first pass and the program beside the followed files.
constexpr int kLeftToTheJoin = 32;
}  // namespace

Following::Following(CommandLineRequest& request) : request_(request) {
    const JoinRequest& join = request.join;
    const int limit = openFileLimit();
    for (int k = 0; k < request.inputs.size(); ++k) {
        const int index = k + 1;
        FollowedFile::Setup setup;
        setup.index = index;
        setup.path = request.inputs[k];
        setup.shown = request.shownInputs.value(k);
        setup.label = inputLabel(join, InputName{setup.shown, setup.path}, index);
        setup.lineEnd = join.lineEnd;
        setup.byTime = join.direction == JoinDirection::ByTime;
        setup.linesAsTheyAre = !setup.byTime && join.lineEndOnlyWhereMissing;
        setup.dimStamps = setup.byTime && join.color;
        const auto forms = join.stampFormsOf.find(index);
        setup.forms = forms == join.stampFormsOf.end() ? &join.stampForms : &forms->second;
        const auto zone = join.zoneOf.find(index);
        setup.zone = zone == join.zoneOf.end() ? join.zone : std::optional(zone->second);
        const auto shift = join.shiftOf.find(index);
        setup.shift = shift == join.shiftOf.end() ? 0 : shift->second;
        auto file = std::make_unique<FollowedFile>(std::move(setup));
        // Room is kept for the join itself: with a limit of 1024, a file is left unfollowed once
        // 992 descriptors are open.
        if (openFileCount() + kLeftToTheJoin >= limit) {
            say(request.shownInputs.value(k) +
                QStringLiteral(": not followed: more files than can be open at once "
                               "(the limit is %1)")
                    .arg(limit));
            someNotFollowed_ = true;
            // The first pass reads it all the same, by its name.
            request.followFrom << std::max<qint64>(regularFileSize(request.inputs[k]), 0);
            request.followDescriptors << -1;
            continue;
        }
        // What keeps it from being opened now, the first pass reports.
        if (file->open()) file->takeProblem();
        // Without a descriptor the first pass is given 0 as where to stop.
        request.followFrom << (file->descriptor() >= 0 ? file->firstPassEnd() : 0);
        request.followDescriptors << file->descriptor();
        files_.push_back(std::move(file));
    }
}

// Writes the entries in turn; false once one is past --until.
bool Following::write(const std::vector<FollowedEntry>& entries, JoinedOutput& output) {
    const TimeWindow& window = request_.join.timeWindow;
    for (const FollowedEntry& entry : entries) {
        // Only joins by time end at --until, and an entry exactly at it counts as past.
        if (request_.join.direction == JoinDirection::ByTime && window.until &&
            !(entry.time < *window.until)) {
            pastUntil_ = true;
            return false;
        }
        output.append(entry.bytes);
    }
    return true;
}

int Following::run(JoinedOutput& output, bool inputsLeftOut) {
    noteEndingSignals();
    const JoinRequest& join = request_.join;
    const bool byTime = join.direction == JoinDirection::ByTime;
    FileWatch watch(request_.inputs);
    FollowOrder order(byTime, request_.followWait);
    // A file not followed holds nothing up.
    std::vector<LogInstant> latest(request_.inputs.size() + 1,
                                   LogInstant{std::numeric_limits<std::int64_t>::max(), 0});
    constexpr int kLookAgainMs = 100;
    for (;;) {
        const int signal = endingSignalNoted();
        const FollowClock::time_point now = FollowClock::now();
        std::vector<FollowedEntry> ready;
        for (const auto& file : files_) {
            file->poll(ready, now, request_.followWait);
            if (signal) file->finish(ready, now);  // every complete line read goes out
            if (const QString problem = file->takeProblem(); !problem.isEmpty())
                say(file->shown() + QStringLiteral(": ") + problem);
            latest[std::size_t(file->index())] = file->latest();
        }
        for (FollowedEntry& entry : ready) {
            // Entries before --since are dropped, in joins by time only, before they reach the
            // order.
            if (byTime && join.timeWindow.since && entry.time < *join.timeWindow.since) continue;
            // An entry for at once goes out after the held ones that come before it; once past
            // --until, the rest of this round is dropped.
            if (!entry.atOnce) {
                order.add(std::move(entry));
            } else if (!write(order.before(entry), output) || !write({entry}, output)) {
                break;
            }
        }
        // On a signal every held entry goes out at once; otherwise only those order.due finds due
        // for the files' latest instants and now.
        if (!pastUntil_) write(signal ? order.all() : order.due(latest, now), output);
        // Each round ends with a flush; a closed pipe gives 141 quietly, and any other failure is
        // reported and gives 2.
        if (!output.flush()) {
            if (output.error().brokenPipe()) return exit_status::kOutputClosed;
            say(output.error().path + QStringLiteral(": ") + output.error().reason);
            return exit_status::kUsageOrOutputFailed;
        }
        // A signal wins over --until, after what was read has been written.
        if (signal) return 128 + signal;
        if (pastUntil_)  // following ends
            return inputsLeftOut || someNotFollowed_ ? exit_status::kInputsLeftOut
                                                     : exit_status::kDone;
        watch.wait(kLookAgainMs);
    }
}

}  // namespace varrowby
