/*
 * Looks for a shipped file beside the executable first, then in the installed share folder.
 */
#include "platform/files/program_files.h"

#include <QDir>
#include <QFileInfo>

namespace varrowby {

QString programFile(const QString& programFolder, const QString& name) {
    const QString beside = programFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside)) return beside;
    // cleanPath folds the "..": folder "/opt/v/bin" and "Samples" give
    // "/opt/v/share/varrowby/Samples".
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/varrowby/") + name);
    return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace varrowby
