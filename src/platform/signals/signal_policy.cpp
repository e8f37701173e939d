/*
 * Keeps all of the program's signal handling in one place. The ending signals get one of two
 * handlers: endProgram removes the named temporary file, wipes the progress line and exits, while
 * noteSignal only records the number. The handlers read only atomics and fixed buffers that the
 * main code fills in beforehand. SIGBUS gets zeroPageOverCutFile, which maps a zero page over the
 * faulting address. It then either counts the page against a registered own mapping or sets a
 * flag. HeldSignals blocks the ending signals around critical sections, and startThread does the
 * same around thread creation.
 */
#include "platform/signals/signal_policy.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace varrowby {

namespace {

// HeldSignals stores the saved mask in a 128-byte array, so the real sigset_t must fit inside it.
static_assert(sizeof(sigset_t) <= 128, "HeldSignals keeps a sigset_t in its bytes");

sigset_t endingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : endingSignals()) sigaddset(&set, signal);
    return set;
}

// Read by the signal handler: only plain bytes and lock-free flags.
int folderOfNameToRemove = -1;
// Plus one byte for the terminating null that the handler's unlinkat needs.
char nameToRemove[NAME_MAX + 1];
std::atomic<bool> havePathToRemove{false};
std::atomic<bool> progressLineShown{false};
std::atomic<int> notedSignal{0};
std::atomic<bool> mappedFileCut{false};
// The program's own mappings (see noteOwnMapping), and the pages of them
// replaced so far.
constexpr int kOwnMappings = 64;
// A slot whose start is 0 is free, and a taken slot covers the addresses from its start up to, but
// not including, its end.
std::atomic<std::uintptr_t> ownMappingStart[kOwnMappings];
std::atomic<std::uintptr_t> ownMappingEnd[kOwnMappings];
std::mutex ownMappingsChanging;  // never taken by the handler

bool inOwnMapping(std::uintptr_t address) {
    for (int k = 0; k < kOwnMappings; ++k) {
        const std::uintptr_t start = ownMappingStart[k].load();
        if (start != 0 && address >= start && address < ownMappingEnd[k].load()) return true;
    }
    return false;
}

// A page of a mapped file past its end: a page of zeros takes its place.
extern "C" void zeroPageOverCutFile(int, siginfo_t* info, void*) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // The address is rounded down to its page, e.g. with 4096-byte pages 0x12345 becomes 0x12000.
    // Mapping over that page with MAP_FIXED lets the faulting access retry and read zeros.
    const auto page = reinterpret_cast<std::uintptr_t>(info->si_addr) & ~std::uintptr_t(pageSize - 1);
    void* mapped = ::mmap(reinterpret_cast<void*>(page), std::size_t(pageSize),
                          PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (mapped == MAP_FAILED) {  // not a page that can be replaced: ends as it would have
        ::signal(SIGBUS, SIG_DFL);
        ::raise(SIGBUS);
        return;
    }
    // A page inside a registered mapping is counted. Any other page only sets the flag that
    // mappedFileWasCut reports.
    if (inOwnMapping(reinterpret_cast<std::uintptr_t>(info->si_addr)))
        signal_counts::ownPagesReplaced.fetch_add(1);
    else
        mappedFileCut.store(true);
}

extern "C" void noteSignal(int signal) {
    notedSignal.store(signal);
}

extern "C" void endProgram(int signal) {
    // The name is relative to the folder descriptor, which must still be open when the signal
    // arrives.
    if (havePathToRemove.load()) ::unlinkat(folderOfNameToRemove, nameToRemove, 0);
    if (progressLineShown.load()) {
        static const char wipe[] = "\r\033[K";
        [[maybe_unused]] const ssize_t written = ::write(2, wipe, sizeof wipe - 1);
    }
    ::_exit(128 + signal);
}

}  // namespace

const std::initializer_list<int>& endingSignals() {
    static const std::initializer_list<int> ending = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    return ending;
}

void endProgramOnSignal() {
    struct sigaction action {};
    action.sa_handler = endProgram;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals()) ::sigaction(signal, &action, nullptr);
}

void noteEndingSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);  // no SA_RESTART: a wait returns at once
    for (const int signal : endingSignals()) ::sigaction(signal, &action, nullptr);
}

int endingSignalNoted() {
    return notedSignal.load();
}

void removeOnSignal(int folderFd, const QByteArray& name) {
    havePathToRemove.store(false);
    // An empty or too-long name leaves nothing to remove. The flag was cleared first, so the
    // handler never reads a name that is half copied.
    if (name.isEmpty() || name.size() > NAME_MAX) return;
    folderOfNameToRemove = folderFd;
    // The size plus one also copies the null byte that QByteArray keeps after its data.
    std::memcpy(nameToRemove, name.constData(), size_t(name.size()) + 1);
    havePathToRemove.store(true);
}

void setProgressLineShown(bool shown) {
    progressLineShown.store(shown);
}

void surviveCutMappedFiles() {
    // The static initialiser runs the installation only once, however often this is called.
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = zeroPageOverCutFile;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    (void)installed;
}

bool mappedFileWasCut() {
    // The exchange clears the flag as it reads it, so each cut is reported once.
    return mappedFileCut.exchange(false);
}

bool noteOwnMapping(const void* start, std::size_t size) {
    surviveCutMappedFiles();
    const std::lock_guard lock(ownMappingsChanging);
    for (int k = 0; k < kOwnMappings; ++k) {
        if (ownMappingStart[k].load() != 0) continue;
        // The end first: the handler reads a slot as taken once its start is set.
        ownMappingEnd[k].store(reinterpret_cast<std::uintptr_t>(start) + size);
        ownMappingStart[k].store(reinterpret_cast<std::uintptr_t>(start));
        return true;
    }
    return false;
}

void forgetOwnMapping(const void* start) {
    const std::lock_guard lock(ownMappingsChanging);
    for (int k = 0; k < kOwnMappings; ++k)
        if (ownMappingStart[k].load() == reinterpret_cast<std::uintptr_t>(start)) {
            // Only the start is cleared, because the handler treats a zero start as a free slot
            // and never looks at its end.
            ownMappingStart[k].store(0);
            return;
        }
}

namespace signal_counts {
std::atomic<unsigned> ownPagesReplaced{0};
}  // namespace signal_counts

void ignoreBrokenPipeAndFileSizeSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

std::thread startThread(std::function<void()> body) {
    const HeldSignals held;  // the new thread starts with this mask
    return std::thread(std::move(body));
}

// The ending signals are added to the caller's mask, and the previous mask is saved into before_.
HeldSignals::HeldSignals() {
    const sigset_t held = endingSet();
    ::pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(before_));
}

// The saved mask is put back, so a signal held meanwhile is delivered now.
HeldSignals::~HeldSignals() {
    ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(before_), nullptr);
}

}  // namespace varrowby
