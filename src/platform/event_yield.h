#pragma once

namespace varrowby {

// Lets the window handle its pending events in the middle of a long command.
class EventYield {
  public:
    virtual ~EventYield() = default;
    virtual void processPendingEvents() = 0;
};

}  // namespace varrowby
