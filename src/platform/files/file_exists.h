#pragma once

#include <QString>

namespace varrowby {

// True when the file system can tell the entry's date and time; never fails.
bool FileExists(const QString& path);

}  // namespace varrowby
