/*
 * Walks folder trees and gathers matching files from them. GetSubDirectories2016 marks the
 * starting folders as met. walkLevel lists one level through examineFolder, lets its recursive
 * call append the deeper levels to what it found, and then appends all of it to the caller's list.
 * The file functions take such a list folder by folder, with matchesWildcard as the filter, and
 * yield to pending events between folders.
 */
#include "filelist/folder_walk.h"

#include "platform/files/file_tests.h"
#include "platform/files/path_routines.h"

#include <set>

namespace varrowby {

namespace {

// A name or folder path of 260 characters or more is skipped.
constexpr qsizetype kPathLimit = 260;
const QString kWalkProcedure = kAddFolderModule + QStringLiteral("GetSubDirectories2016");

// Roots pass with no attribute look-up; for any other folder, a missing attribute word throws
// PathNotFound rather than failing the screen.
bool passesFolderScreen(const QString& folder) {
    if (isRootFolder(folder)) return true;
    const std::optional<int> word = attributeWord(folder);
    if (!word) throw RuntimeError(errors::PathNotFound, QStringLiteral("Path not found"));
    return *word != 22 && *word != 1046;
}

// Besides length and bad characters, '.' and '..' also fail, so the walk never re-enters a folder
// or climbs out of it.
bool passesNameScreen(const QString& name) {
    return name.size() < kPathLimit && !HasBadCharacters(name) &&
           !name.contains(QLatin1Char('?')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..");
}

// Folders this walk has met, by identity: one met again (through a link, or a
// second mount of the same file system) is not listed or walked again.
using MetFolders = std::set<FolderIdentity>;

// Lists one folder's subfolders into `found`; throws for a folder that cannot
// be examined.
void examineFolder(const QString& folder, QStringList& found, MetFolders& met,
                   WalkContext& context) {
    context.listing(folder);
    context.events.processPendingEvents();
    if (!passesFolderScreen(folder)) return;
    const FolderListing listing = listSubfolders(folder);
    // The listing's own error number is thrown, so walkLevel decides from it whether the folder
    // leaves the list.
    if (listing.errorNumber != 0) throw RuntimeError(listing.errorNumber, listing.errorText);
    for (const FolderEntry& entry : listing.entries) {
        context.events.processPendingEvents();
        if (!passesNameScreen(entry.name) || entry.onVirtualFileSystem) continue;
        // Paths keep their final '/', so 'logs/' and 'old' give 'logs/old/'.
        const QString subfolder = folder + entry.name + QLatin1Char('/');
        // A hidden link to a folder does not make that folder met: it is left out.
        if (passesFolderScreen(subfolder) && met.insert(entry.identity).second) found << subfolder;
    }
}

// One level of the walk: lists the subfolders of `folders`, walks below them
// when asked, and appends them all.
void walkLevel(QStringList& folders, bool recurse, MetFolders& met, WalkContext& context) {
    ErrorTrap trap(context.reporter, kWalkProcedure);
    QStringList found;
    // The loop runs over a copy because a failing folder is removed from `folders` during it.
    const QStringList given = folders;
    for (const QString& folder : given) {
        if (context.cancelled()) return;
        if (!IsDirectory(folder) || folder.size() >= kPathLimit) continue;
        try {
            examineFolder(folder, found, met, context);
        } catch (const RuntimeError& error) {
            // A folder gone or closed to us leaves the list; others stay.
            if (error.number() == errors::PermissionDenied ||
                error.number() == errors::PathNotFound)
                folders.removeOne(folder);
        }
    }
    // The recursion appends the deeper levels to `found` itself, so the loop below adds them too,
    // after this level's folders.
    if (recurse && !found.isEmpty()) trap.step(150, [&] { walkLevel(found, true, met, context); });
    for (const QString& folder : found) {
        if (context.cancelled()) return;
        trap.step(154, [&] {
            context.events.processPendingEvents();
            // Checked again because a folder may have gone while the deeper levels were walked.
            if (IsDirectory(folder) && passesFolderScreen(folder)) folders << folder;
        });
    }
}

}  // namespace

void GetSubDirectories2016(QStringList& folders, bool recurse, WalkContext& context) {
    // Starting folders count as met, so a link below them that leads back to one is not walked
    // again; a folder with no identity is not marked.
    MetFolders met;
    for (const QString& folder : folders)
        if (const std::optional<FolderIdentity> identity = folderIdentity(folder))
            met.insert(*identity);
    walkLevel(folders, recurse, met, context);
}

bool matchesWildcard(const QString& name, const QString& pattern) {
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return true;
    // The usual "*.ext": a comparison of the name's end.
    if (pattern.startsWith(QStringLiteral("*.")) && !pattern.mid(1).contains(QLatin1Char('*')) &&
        !pattern.contains(QLatin1Char('?')))
        return name.endsWith(QStringView(pattern).mid(1), Qt::CaseInsensitive);
    // Greedy matching with one backtrack point for the last "*".
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    // Example, 'app.log.1' against '*.log*': the '*' is held with starN 0, and each mismatch moves
    // starN on by one until '.log' lines up at 3. The last '*' is then held at 7 and takes up
    // '.1'.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') ||
                                   (pattern[p] != QLatin1Char('*') &&
                                    pattern[p].toCaseFolded() == name[n].toCaseFolded()))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    // Trailing '*'s match nothing; anything else left in the pattern fails the name.
    return p == pattern.size();
}

QStringList GetFilesInFolder(const QString& folder, const QString& pattern) {
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const auto matches = [&](const QString& name) { return matchesWildcard(name, pattern); };
    QStringList names;
    for (const FolderEntry& entry : listFolder(base, matches).entries)
        if (entry.accessible) names << entry.name;
    return names;
}

bool HasBadCharacters(const QString& name) {
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 32 || (code >= 127 && code <= 159) || code == u'?' ||
            c == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

QStringList admittedFilesInFolder(const QString& folder, const QString& pattern) {
    const auto candidate = [&](const QString& name) {
        // Names starting with '~' are dropped before the pattern is tried.
        return !name.startsWith(QLatin1Char('~')) && matchesWildcard(name, pattern);
    };
    QStringList paths;
    for (const FolderEntry& entry : listFolder(folder + QLatin1Char('/'), candidate).entries) {
        // Whether a file can be opened, and the hidden-plus-archive rule, are read from each
        // listed entry after the filter has run.
        if (entry.accessible && !entry.hiddenArchiveOnly)
            paths << CollapseBackslashes(folder + QLatin1Char('/') + entry.name);
    }
    return paths;
}

QStringList admittedFilesInFolders(const QStringList& folders, const QString& pattern,
                                   WalkContext& context) {
    QStringList paths;
    for (const QString& folder : folders) {
        if (context.cancelled()) break;
        context.listing(folder);
        context.events.processPendingEvents();
        // The final '/' is chopped because admittedFilesInFolder adds its own.
        paths += admittedFilesInFolder(folder.chopped(1), pattern);
    }
    return paths;
}

}  // namespace varrowby
