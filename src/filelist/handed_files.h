#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace varrowby {

// Files handed to the window on its command line ("varrowby --window FILE..."),
// taken as the bytes they are: each as a full path for the list, or, for one
// the window cannot open, its name and why.
struct HandedFiles {
    QStringList paths;
    QStringList notListed;  // "name: reason"
};
HandedFiles readHandedFiles(const QList<QByteArray>& names);

}  // namespace varrowby
