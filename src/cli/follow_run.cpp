#include "cli/follow_run.h"

#include "cli/exit_status.h"
#include "join/follow/follow_order.h"
#include "platform/files/file_watch.h"
#include "platform/files/io_error.h"

#include <memory>
#include <unistd.h>

namespace varrowby {

namespace {

// Everything into standard output; false when its reader went away.
bool writeOut(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = retryOnInterrupt([&] { return ::write(STDOUT_FILENO, data, size_t(left)); });
        if (written <= 0) return false;
        data += written;
        left -= written;
    }
    return true;
}

}  // namespace

int followFiles(const CommandLineRequest& request) {
    const JoinRequest& join = request.join;
    const bool byTime = join.direction == JoinDirection::ByTime;
    std::vector<std::unique_ptr<FollowedFile>> files;
    for (int k = 0; k < request.inputs.size(); ++k) {
        FollowedFile::Setup setup;
        setup.index = k + 1;
        setup.path = request.inputs[k];
        if (join.label) setup.label = request.inputs[k] + ": ";
        setup.lineEnd = join.lineEnd;
        setup.from = request.followFrom.value(k);
        setup.byTime = byTime;
        const auto own = join.stampFormsOf.find(k + 1);
        setup.forms = own == join.stampFormsOf.end() ? &join.stampForms : &own->second;
        files.push_back(std::make_unique<FollowedFile>(std::move(setup)));
    }
    FileWatch watch(request.inputs);
    FollowOrder order(byTime, request.followWait);
    std::vector<LogInstant> latest(files.size() + 1, kBeforeEveryTime);
    constexpr int kLookAgainMs = 100;
    for (;;) {
        const FollowClock::time_point now = FollowClock::now();
        std::vector<FollowedEntry> ready;
        for (const auto& file : files) file->poll(ready, now, request.followWait);
        for (std::size_t k = 0; k < files.size(); ++k) latest[k + 1] = files[k]->latest();
        for (FollowedEntry& entry : ready)
            if (!byTime || !join.timeWindow.since || !(entry.time < *join.timeWindow.since))
                order.add(std::move(entry));
        QByteArray out;
        for (const FollowedEntry& entry : order.due(latest, now)) {
            if (byTime && join.timeWindow.until && !(entry.time < *join.timeWindow.until)) {
                writeOut(out);
                return exit_status::kDone;  // past --until: following ends
            }
            out += entry.bytes;
        }
        if (!out.isEmpty() && !writeOut(out)) return exit_status::kDone;
        watch.wait(kLookAgainMs);
    }
}

}  // namespace varrowby
