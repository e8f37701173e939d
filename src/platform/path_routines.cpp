#include "platform/path_routines.h"

#include <QFileInfo>

namespace varrowby {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// One pass: a separator followed by the same separator is written once.
QString collapsePairs(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        if (isSeparator(text[i]) && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
    }
    return result;
}

}  // namespace

QString CollapseBackslashes(const QString& path) {
    // The usual case: nothing to collapse, and the text is shared, not copied.
    if (!path.startsWith(QLatin1Char('\\')) && !path.contains(QStringLiteral("//")) &&
        !path.contains(QStringLiteral("\\\\")))
        return path;
    if (path.isEmpty() || !isSeparator(path.front())) return collapsePairs(path);
    const QChar lead = path.front();
    qsizetype rest = 1;
    while (rest < path.size() && path[rest] == lead) ++rest;
    const QString prefix = lead == QLatin1Char('\\') ? QStringLiteral("\\\\") : QStringLiteral("/");
    return prefix + collapsePairs(QStringView(path).mid(rest));
}

QString GetFileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace varrowby
