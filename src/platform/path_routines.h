#pragma once

#include <QString>

namespace varrowby {

// Collapses doubled separators in one left-to-right pass ("\\\\" and "//" each
// become one; three in a row become two). A leading run of backslashes becomes
// exactly two (a network prefix); a leading run of "/" becomes exactly one.
QString CollapseBackslashes(const QString& path);

// Everything after the last "/"; the whole path when it has none.
QString GetFileName(const QString& path);

// True for an existing folder (links followed), with or without a final "/".
// Never fails: a missing, empty or malformed path gives false.
bool IsDirectory(const QString& path);

}  // namespace varrowby
