#include "filelist/handed_files.h"

#include "platform/files/file_identity.h"
#include "platform/files/io_error.h"
#include "platform/remote/remote_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace varrowby {

HandedFiles readHandedFiles(const QList<QByteArray>& names) {
    HandedFiles handed;
    for (const QByteArray& name : names) {
        // The list holds text: a name that does not come back from it the
        // same bytes could never be opened from there.
        const QString text = QFile::decodeName(name);
        if (QFile::encodeName(text) != name) {
            handed.notListed << text + QStringLiteral(": the name is not valid text here");
            continue;
        }
        // A file on another machine is listed as it is named, as Add Remote
        // Files lists it; a pattern there is expanded by that command only.
        if (const std::optional<RemoteName> remote = remoteNameOf(name)) {
            if (remote->pattern())
                handed.notListed << text + QStringLiteral(": a pattern on another machine (File, "
                                                          "Add Remote Files… expands one)");
            else
                handed.paths << text;
            continue;
        }
        if (!namedFile(name)) {
            handed.notListed << text + QStringLiteral(": ") + describeError(errno);
            continue;
        }
        handed.paths << QFileInfo(text).absoluteFilePath();
    }
    return handed;
}

}  // namespace varrowby
