#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace varrowby {

// Lets the window handle its pending events in the middle of a long command.
class EventYield {
  public:
    virtual ~EventYield() = default;
    virtual void processPendingEvents() = 0;
};

// Does `work` on a thread of its own while the window goes on handling its
// events, and returns once it is done: a wait on another program (ssh) that
// never freezes the window. `work` must not touch the window.
inline void workBesideWindow(EventYield& events, const std::function<void()>& work) {
    std::atomic<bool> done = false;
    std::thread worker([&] {
        work();
        done = true;
    });
    while (!done) {
        events.processPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    worker.join();
}

}  // namespace varrowby
