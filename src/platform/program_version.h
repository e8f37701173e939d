#pragma once

#include <QString>

namespace varrowby {

// The program's version, as `varrowby --version` prints it and About shows it.
QString programVersion();

}  // namespace varrowby
