#include "join/request/telling_names.h"

#include <QHash>
#include <vector>

namespace varrowby {

namespace {

// The last `parts` parts of `path` ("/var/log/a.log", 2: "log/a.log"); the
// whole path once `parts` reaches its start.
QString tail(const QString& path, int parts) {
    qsizetype from = path.size();
    for (int k = 0; k < parts; ++k) {
        if (from <= 0) return path;
        from = path.lastIndexOf(QLatin1Char('/'), from - 1);
        if (from < 0) return path;
    }
    return path.mid(from + 1);
}

}  // namespace

QStringList tellingNames(const QStringList& paths) {
    std::vector<int> parts(size_t(paths.size()), 1);
    QStringList names(paths.size());
    for (bool changed = true; changed;) {
        changed = false;
        QHash<QString, QStringList> pathsBehind;  // each tail: the paths that end in it
        for (qsizetype k = 0; k < paths.size(); ++k) {
            names[k] = tail(paths[k], parts[size_t(k)]);
            QStringList& behind = pathsBehind[names[k]];
            if (!behind.contains(paths[k])) behind << paths[k];
        }
        // A tail that two paths share grows by a part for both.
        for (qsizetype k = 0; k < paths.size(); ++k) {
            if (pathsBehind[names[k]].size() > 1 && names[k] != paths[k]) {
                ++parts[size_t(k)];
                changed = true;
            }
        }
    }
    return names;
}

}  // namespace varrowby
