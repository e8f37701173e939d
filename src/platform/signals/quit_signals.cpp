/*
 * Turns each ending signal into a call of onSignal_ on the event loop's thread. The handler writes
 * the signal number as one byte into a self-pipe. A socket notifier on the read end wakes the
 * loop, and its slot drains the pipe before calling back. The pipe ends live at file scope, so
 * every instance shares them.
 */
#include "platform/signals/quit_signals.h"

#include "platform/signals/signal_policy.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace varrowby {

namespace {

int selfPipe[2] = {-1, -1};

extern "C" void onQuitSignal(int signal) {
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(selfPipe[1], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // If the pipe cannot be made, neither the notifier nor the handlers are installed, and the
    // signals keep their earlier action.
    if (::pipe2(selfPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(selfPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The slot drains every pending byte, so several signals arriving before the loop wakes
        // lead to one call.
        while (::read(selfPipe[0], bytes, sizeof bytes) > 0) {
        }
        onSignal_();
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endingSignals()) ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // The default action returns before the pipe closes, so no handler writes into a closed
    // descriptor.
    for (const int signal : endingSignals()) std::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(selfPipe[0]);
    ::close(selfPipe[1]);
    selfPipe[0] = selfPipe[1] = -1;
}

}  // namespace varrowby
