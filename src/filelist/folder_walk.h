#pragma once

#include "platform/error_report.h"
#include "platform/event_yield.h"

#include <QStringList>
#include <functional>

namespace varrowby {

// What a folder walk needs from its caller.
struct WalkContext {
    EventYield& events;
    ErrorReporter& reporter;
    std::function<bool()> cancelled = [] { return false; };
    // Told each folder as the walk starts listing it.
    std::function<void(const QString& folder)> listing = [](const QString&) {};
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

// The files of `folder` (given without a final "/") that match the pattern and
// pass the admission rule, as cleaned paths in listing order: names starting
// with "~", files that cannot be opened and files whose attribute word is
// exactly hidden plus archive (34) stay out. Each file is opened once.
QStringList admittedFilesInFolder(const QString& folder, const QString& pattern);

// admittedFilesInFolder for each of `folders` (paths ending in "/"), in order,
// letting the window work between folders; stops early when cancelled.
QStringList admittedFilesInFolders(const QStringList& folders, const QString& pattern,
                                   WalkContext& context);

// Wildcard matching as the "*.ext" patterns are meant: letters without regard to
// case, "*" any run of characters, "?" one character, "*.*" every name.
bool matchesWildcard(const QString& name, const QString& pattern);

}  // namespace varrowby
