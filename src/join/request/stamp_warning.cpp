/*
 * Turns a StampWarning into the sentence shown after a file's name, and quotes a file's first line
 * for a warning. Each kind of warning maps to one translatable sentence. Only FarFromChange
 * depends on the reader: it points the window's user to the Timestamp Pattern and the command
 * line's user to --time-format.
 */
#include "join/request/stamp_warning.h"

#include <QCoreApplication>

namespace varrowby {

// The zone, either a name or an offset such as "+05:30", fills the UnknownZone and LocalZoneTold
// sentences. The three dates fill FarFromChange in ISO form (YYYY-MM-DD), in the order first
// stamp, last stamp, file's last change.
QString stampWarningText(const StampWarning& warning, WarningReader reader) {
    switch (warning.kind) {
        case StampWarning::Kind::UnknownZone:
            return QCoreApplication::translate("StampWarning",
                                               "zone %1 not known; read as local time")
                .arg(warning.zone);
        case StampWarning::Kind::MonthFirstGuessed:
            return QCoreApplication::translate(
                "StampWarning", "day and month could not be told apart; read as month/day");
        case StampWarning::Kind::DayFirstGuessed:
            return QCoreApplication::translate(
                "StampWarning", "day and month could not be told apart; read as day/month");
        case StampWarning::Kind::YearFirstGuessed:
            return QCoreApplication::translate(
                "StampWarning",
                "year, month and day of two digits each could not be told apart; read as "
                "year/month/day");
        case StampWarning::Kind::LocalZoneTold:
            return QCoreApplication::translate(
                       "StampWarning",
                       "local stamps are UTC%1, as the stamps with a zone on the same lines tell; "
                       "those are read")
                .arg(warning.zone);
        case StampWarning::Kind::FarFromChange:
            return (reader == WarningReader::Window
                        ? QCoreApplication::translate(
                              "StampWarning",
                              "stamps read as %1 … %2, more than a year from the file's last "
                              "change (%3); set a Timestamp Pattern if this is wrong")
                        : QCoreApplication::translate(
                              "StampWarning",
                              "stamps read as %1 … %2, more than a year from the file's last "
                              "change (%3); give --time-format if this is wrong"))
                .arg(warning.first.toString(Qt::ISODate), warning.last.toString(Qt::ISODate),
                     warning.changed.toString(Qt::ISODate));
    }
    // Reached only for a kind value outside the listed cases, which gives an empty sentence.
    return {};
}

QString quotedFirstLine(const QByteArray& line) {
    constexpr qsizetype kLongest = 80;
    // The cut is made in bytes, not characters. A trailing carriage return from a CRLF line is
    // dropped, so it does not show as a final "?".
    QByteArray shown = line.left(kLongest);
    if (shown.endsWith('\r')) shown.chop(1);
    // Bytes below 0x20 and DEL become "?", so a tab or escape cannot break the warning's line.
    // Bytes of 0x80 and above are kept for UTF-8 decoding.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    QString text = QString::fromUtf8(shown);
    // The ellipsis depends on the untrimmed length. A line of 81 bytes whose last byte is "\r"
    // still ends in "…", although only that byte was cut.
    if (line.size() > kLongest) text += QStringLiteral("…");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace varrowby
