#pragma once

#include <QByteArray>

namespace varrowby {

// A new file in `folder` that has no name, so nothing is left of it however the
// program ends; -1 with errno set where the folder's file system has none.
// Its mode is `mode` less the user's umask.
int openUnnamedFile(const QByteArray& folder, int mode);

// A file to keep bytes in for a while: unnamed, or, where the file system has
// no unnamed files, named and removed at once. -1 with errno set.
int openScratchFile(const QByteArray& folder);

// The system's folder for temporary files ($TMPDIR, /tmp otherwise), where
// every temporary file of the program is made.
QByteArray temporaryFolder();
// A scratch file there: the one maker of the program's temporary files.
int openTemporaryFile();

}  // namespace varrowby
