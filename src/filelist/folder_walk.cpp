#include "filelist/folder_walk.h"

#include "join/path_routines.h"
#include "platform/file_tests.h"

namespace varrowby {

namespace {

constexpr qsizetype kPathLimit = 260;
const QString kWalkProcedure = kAddFolderModule + QStringLiteral("GetSubDirectories2016");

bool passesFolderScreen(const QString& folder) {
    if (isRootFolder(folder)) return true;
    const std::optional<int> word = attributeWord(folder);
    if (!word) throw RuntimeError(errors::PathNotFound, QStringLiteral("Path not found"));
    return *word != 22 && *word != 1046;
}

bool passesNameScreen(const QString& name) {
    return name.size() < kPathLimit && !HasBadCharacters(name) &&
           !name.contains(QLatin1Char('?')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..");
}

// Lists one folder's subfolders into `found`; throws for a folder that cannot
// be examined.
void examineFolder(const QString& folder, QStringList& found, WalkContext& context) {
    context.events.processPendingEvents();
    if (!passesFolderScreen(folder)) return;
    const FolderListing listing = listFolder(folder);
    if (listing.errorNumber != 0) throw RuntimeError(listing.errorNumber, listing.errorText);
    for (const FolderEntry& entry : listing.entries) {
        if (!entry.isDirectory) continue;
        context.events.processPendingEvents();
        if (passesNameScreen(entry.name)) found << folder + entry.name + QLatin1Char('/');
    }
}

}  // namespace

void GetSubDirectories2016(QStringList& folders, bool recurse, WalkContext& context) {
    ErrorTrap trap(context.reporter, kWalkProcedure);
    QStringList found;
    const QStringList given = folders;
    for (const QString& folder : given) {
        if (context.cancelled()) return;
        if (!IsDirectory(folder) || folder.size() >= kPathLimit) continue;
        try {
            examineFolder(folder, found, context);
        } catch (const RuntimeError& error) {
            // A folder gone or closed to us leaves the list; others stay.
            if (error.number() == errors::PermissionDenied ||
                error.number() == errors::PathNotFound)
                folders.removeOne(folder);
        }
    }
    if (recurse && !found.isEmpty())
        trap.step(150, [&] { GetSubDirectories2016(found, true, context); });
    for (const QString& folder : found) {
        if (context.cancelled()) return;
        trap.step(154, [&] {
            context.events.processPendingEvents();
            if (IsDirectory(folder) && passesFolderScreen(folder)) folders << folder;
        });
    }
}

bool matchesWildcard(const QString& name, const QString& pattern) {
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return true;
    // Greedy matching with one backtrack point for the last "*".
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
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
    return p == pattern.size();
}

QStringList GetFilesInFolder(const QString& folder, const QString& pattern) {
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QStringList names;
    for (const FolderEntry& entry : listFolder(base).entries) {
        if (entry.isDirectory || !matchesWildcard(entry.name, pattern)) continue;
        if (FileIsAccessible(base + entry.name)) names << entry.name;
    }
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

std::optional<QString> admitFolderFile(const QString& folder, const QString& name) {
    if (name.startsWith(QLatin1Char('~'))) return std::nullopt;
    const QString candidate = folder + QLatin1Char('/') + name;
    const std::optional<int> word = accessibleFileAttributes(candidate);
    if (!word || *word == attributes::Hidden + attributes::Archive) return std::nullopt;
    return CollapseBackslashes(candidate);
}

QStringList admittedFilesInFolder(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (const FolderEntry& entry : listFolder(folder + QLatin1Char('/')).entries) {
        if (entry.isDirectory || !matchesWildcard(entry.name, pattern)) continue;
        if (std::optional<QString> path = admitFolderFile(folder, entry.name)) paths << *path;
    }
    return paths;
}

}  // namespace varrowby
