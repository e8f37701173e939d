#pragma once

#include <QCoreApplication>
#include <QString>

namespace varrowby {

// What the progress bar reads when no command is under way.
inline QString idleProgressText() {
    return QCoreApplication::translate("varrowby::Form1", "Progress Bar");
}

}  // namespace varrowby
