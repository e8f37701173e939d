/*
 * Makes the program's nameless temporary files, using O_TMPFILE where the folder's file system
 * supports it.
 */
#include "platform/output/unnamed_file.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>

namespace varrowby {

int openUnnamedFile(const QByteArray& folder, int mode) {
    return ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

int openScratchFile(const QByteArray& folder) {
    int fd = openUnnamedFile(folder, 0600);
    if (fd < 0) {
        QByteArray name = folder + "/varrowby-scratch.XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        // mkostemp fills the Xs with a unique name, and unlinking at once leaves only the open
        // descriptor.
        if (fd >= 0) ::unlink(name.constData());
    }
    return fd;
}

QByteArray temporaryFolder() {
    return QFile::encodeName(QDir::tempPath());
}

int openTemporaryFile() {
    return openScratchFile(temporaryFolder());
}

}  // namespace varrowby
