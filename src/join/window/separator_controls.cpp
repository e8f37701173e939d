/*
 * Sets every separator control to the same enabled state, one at a time, in the array's order.
 */
#include "join/window/separator_controls.h"

#include <QWidget>

namespace varrowby {

void setSeparatorControlsEnabled(const SeparatorControls& controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

}  // namespace varrowby
