/*
 * Shortens a product title at its blanks; the do-while cuts at least once, so "Log File Joiner"
 * becomes "Log File".
 */
#include "app/app_title.h"

namespace varrowby {

QString applicationTitleFor(const QString& productTitle) {
    QString title = productTitle;
    do {
        const qsizetype blank = title.lastIndexOf(QLatin1Char(' '));
        if (blank < 0) break;  // nothing left to cut
        title.truncate(blank);
    } while (title.size() > 40);
    return title;
}

}  // namespace varrowby
