#pragma once

#include <QString>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace varrowby {

// Attribute bits, as the program's admission rules know them.
namespace attributes {
constexpr int ReadOnly = 1;
constexpr int Hidden = 2;
constexpr int System = 4;
constexpr int Directory = 16;
constexpr int Archive = 32;
constexpr int ReparsePoint = 1024;
}  // namespace attributes

// The attribute word of a path. Files: archive, + hidden for a name starting
// with ".", + read-only when the owner may not write. Folders: directory,
// + hidden and system for a name starting with ".", + reparse point when the
// entry itself is a link. Nothing when the path does not exist.
std::optional<int> attributeWord(const QString& path);

// True for "/" however it is written.
bool isRootFolder(const QString& path);

// A regular file (links followed) that can be opened for reading. Tested
// without opening it, so a FIFO or device never hangs; folders, FIFOs, sockets
// and devices answer false.
bool FileIsAccessible(const QString& path);

// A folder as the file system knows it, whatever path leads to it.
struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

// The identity of an existing folder (links followed); nothing otherwise.
std::optional<FolderIdentity> folderIdentity(const QString& path);

struct FolderEntry {
    QString name;
    bool isRegularFile = false;  // links followed
    // For the files the caller asked to test: whether it passes FileIsAccessible,
    // and whether its attribute word is exactly hidden plus archive (34).
    bool accessible = false;
    bool hiddenArchiveOnly = false;
    // Filled by listSubfolders: the folder's identity, and whether it lies on one
    // of the kernel's virtual file systems (proc, sysfs, cgroup and the like),
    // which hold no log files and change while they are read.
    FolderIdentity identity;
    bool onVirtualFileSystem = false;
};

struct FolderListing {
    std::vector<FolderEntry> entries;  // sorted by the bytes of their names
    int errorNumber = 0;               // 70 access denied, 76 not found, 5 other
    QString errorText;
};

// Lists a folder's entries but "." and "..", in byte order of their names. A name
// whose bytes are not valid in the locale's encoding is left out: decoded, it
// would name a file that does not exist.
// Entries whose names `testFile` picks are tested as FileIsAccessible tests,
// relative to the open folder.
FolderListing listFolder(const QString& folder,
                         const std::function<bool(const QString& name)>& testFile = nullptr);

// Lists only a folder's subfolders (links followed), in byte order of their
// names, with their identities.
FolderListing listSubfolders(const QString& folder);

}  // namespace varrowby
