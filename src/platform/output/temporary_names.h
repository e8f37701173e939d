#pragma once

#include <QByteArray>
#include <ctime>

namespace varrowby {

// Names for the file a result is written under before it takes its own name,
// in the same folder: ".<name>.varrowby-XXXXXX", the name shortened where the
// whole would pass what one folder entry may hold. The leading dot keeps it
// out of listings; the fixed part lets a later run know it.
QByteArray temporaryNameFor(const QByteArray& name);
// Whether `entry` is such a name for `name`.
bool isTemporaryNameFor(const QByteArray& entry, const QByteArray& name);

// Removes what an earlier run that was killed left under such names for
// `name` in the folder `folderFd`: regular files of this user, last changed
// before `before` (a run still writing changes its file all the time).
void removeLeftoverTemporaries(int folderFd, const QByteArray& name, std::time_t before);

}  // namespace varrowby
