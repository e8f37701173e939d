#pragma once

#include <array>

class QWidget;

namespace varrowby {

// Option3 .. Option7 and Text1, in the order their enabled state is set.
using SeparatorControls = std::array<QWidget*, 6>;

// Separators apply only to the horizontal join: Option1_Click disables the six
// controls, Option2_Click enables them; the chosen separator stays selected.
void setSeparatorControlsEnabled(const SeparatorControls& controls, bool enabled);

}  // namespace varrowby
