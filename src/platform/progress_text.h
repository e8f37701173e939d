#pragma once

#include <QString>

namespace varrowby {

// What the progress bar reads when no command is under way.
inline const QString kIdleProgressText = QStringLiteral("Progress Bar");

}  // namespace varrowby
