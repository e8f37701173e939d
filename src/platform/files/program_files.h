#pragma once

#include <QString>

namespace varrowby {

// A file or folder the program ships with ("Samples", "HAND-M.CUR", "drag.ico",
// "x/o.cjs"): beside the executable when it is there (a build folder), otherwise
// in ../share/varrowby/ relative to it (an installed program). The path beside the
// executable when it is in neither place.
QString programFile(const QString& programFolder, const QString& name);

}  // namespace varrowby
