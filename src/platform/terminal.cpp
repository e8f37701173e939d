#include "platform/terminal.h"

#include <unistd.h>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace varrowby {

namespace {

// Read by the signal handler: only plain bytes and lock-free flags.
char pathToRemove[PATH_MAX];
std::atomic<bool> havePathToRemove{false};
std::atomic<bool> progressLineShown{false};
std::atomic<bool> closedOutput{false};

extern "C" void onInterrupt(int signal) {
    if (havePathToRemove.load()) ::unlink(pathToRemove);
    if (progressLineShown.load()) {
        static const char wipe[] = "\r\033[K";
        [[maybe_unused]] const ssize_t written = ::write(2, wipe, sizeof wipe - 1);
    }
    ::_exit(128 + signal);
}

}  // namespace

bool isTerminal(int standardStream) {
    return ::isatty(standardStream) == 1;
}

void endOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

void setProgressLineShown(bool shown) {
    progressLineShown.store(shown);
}

void noteClosedOutput() {
    closedOutput.store(true);
}

bool outputWasClosed() {
    return closedOutput.load();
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
