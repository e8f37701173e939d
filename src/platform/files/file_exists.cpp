/*
 * Treats a non-empty path as existing only when Qt finds it and can read its modification time.
 */
#include "platform/files/file_exists.h"

#include <QFileInfo>

namespace varrowby {

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.lastModified().isValid();
}

}  // namespace varrowby
