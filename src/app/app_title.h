#pragma once

#include <QString>

namespace varrowby {

inline const QString kProductTitle = QStringLiteral("Varrowby");
inline const QString kWebSiteAddress = QStringLiteral("https://www.example.com/varrowby");

// The title every message box shows: the product title cut at its last blank,
// again and again until it is at most 40 characters long. The cut is made at
// least once; a title with no blank stays whole.
QString applicationTitleFor(const QString& productTitle);

}  // namespace varrowby
