#include "platform/terminal.h"

#include <unistd.h>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace varrowby {

namespace {

// Read by the signal handler: only plain bytes and a lock-free flag.
char pathToRemove[PATH_MAX];
std::atomic<bool> havePathToRemove{false};

extern "C" void onInterrupt(int) {
    if (havePathToRemove.load()) ::unlink(pathToRemove);
    ::_exit(130);
}

}  // namespace

bool isTerminal(int standardStream) {
    return ::isatty(standardStream) == 1;
}

void endOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

void removeOnInterrupt(const QByteArray& nativePath) {
    havePathToRemove.store(false);
    if (nativePath.isEmpty() || nativePath.size() >= PATH_MAX) return;
    std::memcpy(pathToRemove, nativePath.constData(), size_t(nativePath.size()) + 1);
    havePathToRemove.store(true);
}

void ignoreBrokenPipeSignal() {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace varrowby
