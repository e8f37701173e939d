#pragma once

#include <QPoint>

namespace varrowby {

// The pointer's position in screen pixels.
class MousePosition {
  public:
    virtual ~MousePosition() = default;
    virtual QPoint screenPosition() = 0;
};

}  // namespace varrowby
