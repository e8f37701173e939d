#pragma once

#include <QIcon>
#include <QPixmap>

namespace varrowby {

// The arrows the program draws itself.
QPixmap arrowPicture(bool pointingUp);  // 32 x 32, light blue, transparent
// The program's icon, from its resources.
QIcon programIcon();

}  // namespace varrowby
