#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace varrowby {

// Reads an input's next block on a thread of its own while the caller works on
// the block before, so that reading from the page cache and the work on the
// bytes overlap. Between start() and finish() the input belongs to that thread
// alone.
class ReadAhead {
  public:
    // `read` fills a buffer as JoinInput::read does.
    explicit ReadAhead(std::function<qint64(char*, qint64)> read);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Starts reading up to `room` bytes into `into`.
    void start(char* into, qint64 room);
    // Waits for the read started last and gives its result.
    qint64 finish();
    bool inFlight() const { return inFlight_; }

  private:
    void serve();

    std::function<qint64(char*, qint64)> read_;
    std::mutex mutex_;
    std::condition_variable changed_;
    char* into_ = nullptr;
    qint64 room_ = 0;
    qint64 result_ = 0;
    bool requested_ = false;
    bool done_ = false;
    bool quit_ = false;
    bool inFlight_ = false;  // the caller's own view: touched by the caller only
    std::thread thread_;
};

}  // namespace varrowby
