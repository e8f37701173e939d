#pragma once

#include <QString>

namespace varrowby {

// Collapses doubled "/" in one left-to-right pass ("//" becomes "/"; three in a
// row become two); a leading run of "/" becomes exactly one. A backslash is an
// ordinary file-name character and passes unchanged.
QString CollapseBackslashes(const QString& path);

// Everything after the last "/"; the whole path when it has none.
QString GetFileName(const QString& path);

// True for an existing folder (links followed), with or without a final "/".
// Never fails: a missing, empty or malformed path gives false.
bool IsDirectory(const QString& path);

// A folder typed with a leading "~" ("~" or "~/logs") means the home folder;
// any other text is returned as it is ("~user" too).
QString expandHome(const QString& typed);
QByteArray expandHome(const QByteArray& typed);

}  // namespace varrowby
