#include "join/window/join_thread.h"

#include "platform/signals/signal_policy.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace varrowby {

namespace {

// The one place where the worker hands work to the GUI thread and waits for it.
// Plain mutex and condition variable rather than Qt's queued calls, so that
// ThreadSanitizer sees every hand-over.
class GuiThreadDesk {
  public:
    explicit GuiThreadDesk(QAbstractEventDispatcher* guiDispatcher) : dispatcher_(guiDispatcher) {}

    // Worker thread: runs `work` on the GUI thread and returns when it is done.
    void run(const std::function<void()>& work) {
        std::unique_lock lock(mutex_);
        pending_ = &work;
        if (dispatcher_) dispatcher_->wakeUp();
        served_.wait(lock, [&] { return pending_ == nullptr; });
    }

    // GUI thread: does the work waiting, if any. What it throws is kept for
    // the end of the run, and the worker goes on to see the stop.
    void serve(std::exception_ptr& thrown) {
        const std::function<void()>* work = nullptr;
        {
            std::lock_guard lock(mutex_);
            work = pending_;
        }
        if (!work) return;
        try {
            (*work)();
        } catch (...) {
            if (!thrown) thrown = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            pending_ = nullptr;
        }
        served_.notify_one();
    }

    // Worker thread: tells the GUI thread to look again (the worker ended).
    void wake() {
        if (dispatcher_) dispatcher_->wakeUp();
    }

  private:
    QAbstractEventDispatcher* dispatcher_;
    std::mutex mutex_;
    std::condition_variable served_;
    const std::function<void()>* pending_ = nullptr;
};

// The engine's host on the worker thread. What reads or changes the window
// (beginFile, failed, noTimestamps, stampWarning) is carried out there while
// this thread waits; read() and wroteEntry() are answered here, from the
// window's last answer (see hearWindow()), so that a block or an entry costs
// no turn of the window. The class is final and the host's calls are all
// pure: a call left out does not compile.
class WorkerHost final : public JoinHost {
  public:
    WorkerHost(WindowJoinHost& window, GuiThreadDesk& desk, int fileCount)
        : window_(window), desk_(desk), fileCount_(fileCount) {}

    // Each file is begun on the window's thread. One turn of the window costs
    // more than reading a small file, so the small files that follow are begun
    // in the same turn, each shown with the progress it will start at; a large
    // file is begun in a turn of its own, after the files before it were read.
    Flow beginFile(int index, std::optional<InputName>& file) override {
        if (index >= aheadFirst_ && index < aheadFirst_ + int(ahead_.size())) {
            Begun& begun = ahead_[size_t(index - aheadFirst_)];
            file = std::move(begun.file);
            return stopped() ? Flow::Stop : begun.flow;
        }
        constexpr qint64 kSmallFile = qint64(64) << 10;
        constexpr int kMostPerTurn = 256;
        ahead_.clear();
        aheadFirst_ = index;
        onGuiThread([&] {
            qint64 doneBy = done.load(std::memory_order_relaxed);
            const qint64 all = total.load(std::memory_order_relaxed);
            for (int k = index; k < index + kMostPerTurn && k <= fileCount_; ++k) {
                if (k > index && (sizeOf(k) > kSmallFile || !window_.canBeginAhead(k))) break;
                window_.progressed(doneBy, all);
                Begun begun;
                begun.flow = window_.beginFile(k, begun.file);
                const bool stop = begun.flow == Flow::Stop;
                ahead_.push_back(std::move(begun));
                if (stop) break;
                doneBy += sizeOf(k);
            }
        });
        if (ahead_.empty()) return Flow::Stop;  // the run stopped before the window's turn
        file = std::move(ahead_.front().file);
        return stopped() ? Flow::Stop : ahead_.front().flow;
    }

    // The sizes of the files, as the progress counts them; worker thread,
    // before the run.
    std::vector<qint64> sizes;
    Flow read(qint64 bytes) override {
        done.fetch_add(bytes, std::memory_order_relaxed);
        return stopped() ? Flow::Stop : Flow::GoOn;
    }
    Flow wroteEntry() override { return stopped() ? Flow::Stop : Flow::GoOn; }
    void failed(int step, const IoError& error) override {
        onGuiThread([&] { window_.failed(step, error); });
    }
    void noTimestamps(const QString& shownName, const QByteArray& firstLine) override {
        onGuiThread([&] { window_.noTimestamps(shownName, firstLine); });
    }
    void stampWarning(const QString& shownName, const StampWarning& warning) override {
        onGuiThread([&] { window_.stampWarning(shownName, warning); });
    }
    void outsideTimeWindow(qint64 entries) override {
        onGuiThread([&] { window_.outsideTimeWindow(entries); });
    }

    bool stopped() const { return stop.load(std::memory_order_relaxed); }

    // GUI thread: tells the window what was read since it last heard, and
    // passes its answer on to the worker. The run stops by the window's
    // answers alone: here, and to each file begun.
    void hearWindow() {
        const qint64 read = done.load(std::memory_order_relaxed);
        if (window_.read(read - told_) == Flow::Stop) stop = true;
        told_ = read;
    }
    // GUI thread.
    void showProgress() {
        window_.progressed(done.load(std::memory_order_relaxed),
                           total.load(std::memory_order_relaxed));
    }

    std::atomic<bool> stop{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};

  private:
    // Runs `work` on the GUI thread while this thread waits. Once the run is
    // stopped the window is left alone: it may be closing.
    void onGuiThread(const std::function<void()>& work) {
        if (stopped()) return;
        desk_.run([&] {
            // The user may ask to stop while the window has its turn, and the
            // work may throw: either way the run stops.
            const auto stopAfter = qScopeGuard([this] { hearWindow(); });
            if (!stopped()) work();
        });
    }

    WindowJoinHost& window_;
    GuiThreadDesk& desk_;
    qint64 told_ = 0;  // GUI thread: the bytes read that the window heard of
    qint64 sizeOf(int index) const {
        return index >= 1 && index <= int(sizes.size()) ? sizes[size_t(index - 1)] : 0;
    }

    const int fileCount_;
    // The files the last turn began, from aheadFirst_ on.
    struct Begun {
        std::optional<InputName> file;
        Flow flow = Flow::Stop;
    };
    std::vector<Begun> ahead_;
    int aheadFirst_ = 0;
};

}  // namespace

JoinOutcome runJoinOffGuiThread(const JoinRequest& request, WindowJoinHost& window,
                                const JoinThreadHooks& hooks) {
    GuiThreadDesk desk(QAbstractEventDispatcher::instance());
    WorkerHost worker(window, desk, request.fileCount);
    JoinOutcome outcome = JoinOutcome::Failed;
    // Each thread keeps what it threw apart; both are looked at once the worker ended.
    std::exception_ptr thrownOnWorker;
    std::exception_ptr thrownHere;
    std::atomic<bool> finished{false};
    std::thread thread = startThread([&] {
        try {
            qint64 total = 0;
            for (const QString& path : hooks.sizedPaths) {
                worker.sizes.push_back(QFileInfo(path).size());
                total += worker.sizes.back();
            }
            worker.total.store(total, std::memory_order_relaxed);
            outcome = runJoin(request, worker);
        } catch (...) {
            thrownOnWorker = std::current_exception();
        }
        finished = true;
        desk.wake();
    });

    // The window's answers and progress, while its events run.
    constexpr int kTickMs = 25;
    constexpr qint64 kProgressEveryMs = 100;
    QElapsedTimer sinceShown;
    sinceShown.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worker.hearWindow();
        if (sinceShown.elapsed() >= kProgressEveryMs && !worker.stopped()) {
            worker.showProgress();
            sinceShown.restart();
        }
    });
    ticker.start(kTickMs);
    // Not a QEventLoop: one would return at once once the application was told
    // to quit, and the worker must still be seen to its end.
    // Nothing unwinds past the worker: whatever the window's events throw
    // stops the run and waits until the worker has ended.
    while (!finished) {
        desk.serve(thrownHere);
        if (thrownHere) worker.stop = true;
        if (finished) break;
        try {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } catch (...) {
            if (!thrownHere) thrownHere = std::current_exception();
            worker.stop = true;
        }
    }
    thread.join();
    ticker.stop();
    if (thrownHere) std::rethrow_exception(thrownHere);
    if (thrownOnWorker) std::rethrow_exception(thrownOnWorker);
    if (outcome == JoinOutcome::Written) worker.showProgress();
    return outcome;
}

}  // namespace varrowby
