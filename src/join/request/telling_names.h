#pragma once

#include <QStringList>

namespace varrowby {

// For each path, the shortest tail of whole path parts that no other path of
// the list ends in: the file name alone where the names differ,
// "web1/access.log" and "web2/access.log" where they do not. A path listed
// twice keeps as much as tells it from the others.
QStringList tellingNames(const QStringList& paths);

}  // namespace varrowby
