#include "join/join_thread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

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

    // GUI thread: does the work waiting, if any.
    void serve() {
        const std::function<void()>* work = nullptr;
        {
            std::lock_guard lock(mutex_);
            work = pending_;
        }
        if (!work) return;
        (*work)();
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

// The engine's callbacks on the worker thread.
class WorkerCallbacks : public JoinCallbacks {
  public:
    WorkerCallbacks(JoinCallbacks& window, GuiThreadDesk& desk,
                    const std::function<bool()>& stopRequested)
        : window_(window), desk_(desk), stopRequested_(stopRequested) {}

    std::optional<QString> beginFile(int index) override {
        std::optional<QString> path;
        onGuiThread([&] {
            showProgress();
            path = window_.beginFile(index);
        });
        return path;
    }
    QByteArray separator() override {
        QByteArray text;
        onGuiThread([&] { text = window_.separator(); });
        return text;
    }
    void failed(int step, const QString& reason, const QString& path) override {
        onGuiThread([&] { window_.failed(step, reason, path); });
    }
    void noTimestamps(const QString& path) override {
        onGuiThread([&] { window_.noTimestamps(path); });
    }
    bool cancelled() override { return stop.load(std::memory_order_relaxed); }
    void read(qint64 bytes) override { done.fetch_add(bytes, std::memory_order_relaxed); }

    // GUI thread: passes a stop the user asked for on to the worker.
    void takeStopRequest() {
        if (stopRequested_()) stop = true;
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
        if (cancelled()) return;
        desk_.run([&] {
            if (!cancelled()) work();
            takeStopRequest();  // the user may have asked while the window had a turn
        });
    }

    JoinCallbacks& window_;
    GuiThreadDesk& desk_;
    const std::function<bool()>& stopRequested_;
};

}  // namespace

JoinOutcome runJoinOffGuiThread(const std::function<JoinOutcome(JoinCallbacks&)>& engine,
                                JoinCallbacks& window, const JoinThreadHooks& hooks) {
    GuiThreadDesk desk(QAbstractEventDispatcher::instance());
    WorkerCallbacks worker(window, desk, hooks.stopRequested);
    JoinOutcome outcome = JoinOutcome::Failed;
    std::exception_ptr thrown;
    std::atomic<bool> finished{false};
    std::thread thread([&] {
        try {
            qint64 total = 0;
            for (const QString& path : hooks.sizedPaths) total += QFileInfo(path).size();
            worker.total.store(total, std::memory_order_relaxed);
            outcome = engine(worker);
        } catch (...) {
            thrown = std::current_exception();
        }
        finished = true;
        desk.wake();
    });

    // Stop requests and progress, while the window's events run.
    constexpr int kTickMs = 25;
    constexpr qint64 kProgressEveryMs = 100;
    QElapsedTimer sinceShown;
    sinceShown.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worker.takeStopRequest();
        if (sinceShown.elapsed() >= kProgressEveryMs && !worker.cancelled()) {
            worker.showProgress();
            sinceShown.restart();
        }
    });
    ticker.start(kTickMs);
    // Not a QEventLoop: one would return at once once the application was told
    // to quit, and the worker must still be seen to its end.
    while (!finished) {
        desk.serve();
        if (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    thread.join();
    ticker.stop();
    if (thrown) std::rethrow_exception(thrown);
    if (outcome == JoinOutcome::Written) worker.showProgress();
    return outcome;
}

}  // namespace varrowby
