#pragma once

#include <QByteArray>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

namespace varrowby {

// The one place that says which signals end a run and how the program takes
// them: SIGHUP, SIGINT, SIGQUIT and SIGTERM. Only the main thread ever takes
// them; every thread the program starts is started by startThread(), which
// keeps them away from it from its first instruction on.

// The ending signals, for a loop that installs or restores handlers.
const std::initializer_list<int>& endingSignals();

// The command line: an ending signal ends the program at once with status
// 128 + the signal, removing first the temporary file named by
// removeOnSignal() and wiping a progress line, so the output is either
// complete or not there.
void endProgramOnSignal();
// Following files: an ending signal is noted instead, and interrupts a wait,
// so that the complete lines already read are written before the program
// ends; endingSignalNoted() tells which came (0: none yet).
void noteEndingSignals();
int endingSignalNoted();

// The temporary file to remove on an ending signal, by its name in the
// folder `folderFd` (which stays open while it is named); an empty name for
// none. Only one is ever being written.
void removeOnSignal(int folderFd, const QByteArray& name);
// Whether a progress line stands on standard error, to be wiped on a signal.
void setProgressLineShown(bool shown);

// A file read through a mapping (the journal's library maps journal files)
// that another program cuts short meanwhile: the pages past its new end give
// zeros instead of ending the program with SIGBUS, as the journal's own tools
// do, and mappedFileWasCut() says so once (the reader then reports it).
void surviveCutMappedFiles();
bool mappedFileWasCut();
// A mapping of the program's own (a file read through one), whose pages cut
// away are counted apart (ownMappedPagesReplaced()) from the journal's: a
// reader that sees the count change looks whether its own file was cut.
// False where no more can be noted (the file is then read, not mapped).
bool noteOwnMapping(const void* start, std::size_t size);
void forgetOwnMapping(const void* start);
namespace signal_counts {
extern std::atomic<unsigned> ownPagesReplaced;  // counted by the handler
}  // namespace signal_counts
// Looked at for every line read through a mapping: inline.
inline unsigned ownMappedPagesReplaced() {
    return signal_counts::ownPagesReplaced.load(std::memory_order_relaxed);
}

// Writing into a closed pipe, or past the user's file-size limit, then fails
// with an error the run reports instead of ending the program.
void ignoreBrokenPipeAndFileSizeSignals();

// A thread of the program's that never takes an ending signal: they are held
// back in the starting thread while the new one is made, and it inherits that.
std::thread startThread(std::function<void()> body);

// A critical section: the ending signals wait until it ends. The guard holds
// them back in the calling thread; since no other thread takes them, a signal
// that comes meanwhile stays pending until the guard goes.
class HeldSignals {
  public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

  private:
    unsigned char before_[128];  // the caller's signal mask (a sigset_t)
};

}  // namespace varrowby
