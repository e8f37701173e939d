#include "platform/files/path_routines.h"

#include <QDir>
#include <QFile>

#include <QFileInfo>

namespace varrowby {

QString CollapseBackslashes(const QString& path) {
    // The usual case: nothing to collapse, and the text is shared, not copied.
    if (!path.contains(QStringLiteral("//"))) return path;
    QString result;
    result.reserve(path.size());
    qsizetype i = 0;
    if (path.startsWith(QLatin1Char('/'))) {  // a leading run becomes exactly one
        while (i < path.size() && path[i] == QLatin1Char('/')) ++i;
        result += QLatin1Char('/');
    }
    // One pass: a "/" followed by another is written once, so three in a row become two.
    for (; i < path.size(); ++i) {
        result += path[i];
        if (path[i] == QLatin1Char('/') && i + 1 < path.size() && path[i + 1] == QLatin1Char('/'))
            ++i;
    }
    return result;
}

QString GetFileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString expandHome(const QString& typed) {
    if (typed != QStringLiteral("~") && !typed.startsWith(QStringLiteral("~/"))) return typed;
    return QDir::homePath() + typed.mid(1);
}

QByteArray expandHome(const QByteArray& typed) {
    if (typed != "~" && !typed.startsWith("~/")) return typed;
    return QFile::encodeName(QDir::homePath()) + typed.mid(1);
}

}  // namespace varrowby
