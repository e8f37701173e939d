#pragma once

#include <QIcon>
#include <QPixmap>

namespace varrowby {

// Pictures the program draws itself, so no image files need to ship.
QPixmap arrowPicture(bool pointingUp);  // 32 x 32, light blue, transparent
QIcon programIcon();

}  // namespace varrowby
