/*
 * Reads and raises the process's soft limit on open descriptors, and counts the descriptors open
 * now from the /proc/self/fd listing.
 */
#include "platform/process_limits.h"

#include <QDir>
#include <sys/resource.h>

namespace varrowby {

void raiseOpenFileLimit() {
    rlimit limit{};
    // Without privilege only the soft limit can move, and only up to the hard limit. A failing
    // setrlimit is ignored.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int openFileLimit() {
    rlimit limit{};
    // 1024 is assumed when the limit cannot be read. An unlimited or larger limit is capped at
    // 2^30 so that it fits an int.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    return limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 1 << 30 ? 1 << 30
                                                                       : int(limit.rlim_cur);
}

int openFileCount() {
    // Each open descriptor is an entry of /proc/self/fd (the listing's own among them).
    const int entries = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    // An empty or unreadable listing, as where there is no /proc, gives 3.
    return entries > 0 ? entries - 1 : 3;
}

}  // namespace varrowby
