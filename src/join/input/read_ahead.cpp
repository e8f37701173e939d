/*
 * Runs each read on a worker thread that loops in serve(): start() hands it the buffer and wakes
 * it, and finish() blocks until done_ is set, then takes result_. The mutex guards every field the
 * two threads share except inFlight_. The destructor sets quit_ and joins the thread.
 */
#include "join/input/read_ahead.h"

#include "platform/signals/signal_policy.h"

namespace varrowby {

ReadAhead::ReadAhead(std::function<qint64(char*, qint64)> read)
    : read_(std::move(read)), thread_(startThread([this] { serve(); })) {}

ReadAhead::~ReadAhead() {
    if (inFlight_) finish();
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ReadAhead::start(char* into, qint64 room) {
    {
        const std::lock_guard lock(mutex_);
        into_ = into;
        room_ = room;
        requested_ = true;
        done_ = false;
    }
    inFlight_ = true;
    changed_.notify_all();
}

qint64 ReadAhead::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
    inFlight_ = false;
    return result_;
}

void ReadAhead::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return requested_ || quit_; });
        if (quit_) return;
        // Clearing requested_ under the lock makes one start() lead to exactly one read.
        requested_ = false;
        char* into = into_;
        const qint64 room = room_;
        // The lock is dropped while read_ runs, which may take long, so the other thread can still
        // lock the mutex meanwhile.
        lock.unlock();
        const qint64 result = read_(into, room);
        lock.lock();
        result_ = result;
        done_ = true;
        changed_.notify_all();
    }
}

}  // namespace varrowby
