#include "platform/process_limits.h"

#include <sys/resource.h>
#include <csignal>

namespace varrowby {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace varrowby
