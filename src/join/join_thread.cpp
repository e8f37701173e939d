#include "join/join_thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>

namespace varrowby {

namespace {

// The engine's callbacks on the worker thread.
class WorkerCallbacks : public JoinCallbacks {
  public:
    WorkerCallbacks(JoinCallbacks& window, QObject& guiThread,
                    const std::function<bool()>& stopRequested)
        : window_(window), guiThread_(guiThread), stopRequested_(stopRequested) {}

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
    void failed(int step, const QString& description) override {
        onGuiThread([&] { window_.failed(step, description); });
    }
    bool cancelled() override { return stop.load(std::memory_order_relaxed); }
    void read(qint64 bytes) override { done.fetch_add(bytes, std::memory_order_relaxed); }

    // On the GUI thread: passes a stop the user asked for on to the worker.
    void takeStopRequest() {
        if (stopRequested_()) stop = true;
    }
    // On the GUI thread.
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
    template <typename Work>
    void onGuiThread(Work&& work) {
        if (cancelled()) return;
        QMetaObject::invokeMethod(
            &guiThread_,
            [&] {
                if (!cancelled()) work();
                takeStopRequest();  // the user may have asked while the window had a turn
            },
            Qt::BlockingQueuedConnection);
    }

    JoinCallbacks& window_;
    QObject& guiThread_;
    const std::function<bool()>& stopRequested_;
};

}  // namespace

JoinOutcome runJoinOffGuiThread(const std::function<JoinOutcome(JoinCallbacks&)>& engine,
                                JoinCallbacks& window, const JoinThreadHooks& hooks) {
    QObject guiThread;  // receives the worker's calls on this thread
    WorkerCallbacks worker(window, guiThread, hooks.stopRequested);
    JoinOutcome outcome = JoinOutcome::Failed;
    std::exception_ptr thrown;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            qint64 total = 0;
            for (const QString& path : hooks.sizedPaths) total += QFileInfo(path).size();
            worker.total.store(total, std::memory_order_relaxed);
            outcome = engine(worker);
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    // Wakes the loop below the moment the worker ends.
    QObject::connect(thread.get(), &QThread::finished, &guiThread, [] {});

    constexpr int kTickMs = 25;
    constexpr qint64 kProgressEveryMs = 100;
    QElapsedTimer sinceShown;
    sinceShown.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &guiThread, [&] {
        worker.takeStopRequest();
        if (sinceShown.elapsed() >= kProgressEveryMs && !worker.cancelled()) {
            worker.showProgress();
            sinceShown.restart();
        }
    });
    thread->start();
    ticker.start(kTickMs);
    // Not a QEventLoop: one would return at once once the application was told
    // to quit, and the worker must still be seen to its end.
    while (!thread->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    thread->wait();
    ticker.stop();
    if (thrown) std::rethrow_exception(thrown);
    if (outcome == JoinOutcome::Written) worker.showProgress();
    return outcome;
}

}  // namespace varrowby
