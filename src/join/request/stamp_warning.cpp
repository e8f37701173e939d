#include "join/request/stamp_warning.h"

#include <QCoreApplication>

namespace varrowby {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("varrowby::StampWarning", text);
}
}  // namespace

QString stampWarningText(const StampWarning& warning, const QString& patternHint) {
    switch (warning.kind) {
        case StampWarning::Kind::UnknownZone:
            return tr("zone %1 not known; read as local time").arg(warning.zone);
        case StampWarning::Kind::MonthFirstGuessed:
            return tr("day and month could not be told apart; read as month/day");
        case StampWarning::Kind::DayFirstGuessed:
            return tr("day and month could not be told apart; read as day/month");
        case StampWarning::Kind::FarFromChange:
            return tr("stamps read as %1 … %2, more than a year from the file's last change "
                      "(%3); %4 if this is wrong")
                .arg(warning.first.toString(Qt::ISODate), warning.last.toString(Qt::ISODate),
                     warning.changed.toString(Qt::ISODate), patternHint);
    }
    return {};
}

QString quotedFirstLine(const QByteArray& line) {
    constexpr qsizetype kLongest = 80;
    QByteArray shown = line.left(kLongest);
    if (shown.endsWith('\r')) shown.chop(1);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    QString text = QString::fromUtf8(shown);
    if (line.size() > kLongest) text += QStringLiteral("…");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace varrowby
