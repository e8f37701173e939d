#pragma once

#include "platform/error_report.h"
#include "platform/event_yield.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace varrowby {

// What a folder walk needs from its caller.
struct WalkContext {
    EventYield& events;
    ErrorReporter& reporter;
    std::function<bool()> cancelled = [] { return false; };
};

// Appends to `folders` (paths ending in "/") every folder below them, level by
// level, in listing order. Hidden system folders (attribute word 22 or 1046) and
// folders whose names fail the name screen are left out with everything below
// them. A folder that cannot be listed for lack of permission or because it is
// gone is removed from the list, silently.
void GetSubDirectories2016(QStringList& folders, bool recurse, WalkContext& context);

// Names (not paths) of the files in `folder` that match the wildcard pattern and
// can be opened, hidden ones included, folders never, in listing order.
QStringList GetFilesInFolder(const QString& folder, const QString& pattern);

// True when a name holds a character that is not printable: codes below 32 or
// from 127 to 159, "?", or bytes the locale's encoding cannot carry.
bool HasBadCharacters(const QString& name);

// The admission rule for a file found in a folder: names starting with "~",
// files that cannot be opened and files whose attribute word is exactly hidden
// plus archive (34) stay out. Gives the cleaned path of an admitted file.
std::optional<QString> admitFolderFile(const QString& folder, const QString& name);

// The cleaned paths of the admitted files of `folder` that match the pattern:
// GetFilesInFolder followed by the admission rule, with each file opened once.
QStringList admittedFilesInFolder(const QString& folder, const QString& pattern);

// Wildcard matching as the "*.ext" patterns are meant: letters without regard to
// case, "*" any run of characters, "?" one character, "*.*" every name.
bool matchesWildcard(const QString& name, const QString& pattern);

}  // namespace varrowby
