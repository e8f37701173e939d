#pragma once

#include <QDate>
#include <QString>

namespace varrowby {

// What the merge by time had to assume about one file's stamps.
struct StampWarning {
    enum class Kind {
        UnknownZone,        // a zone name read as local time
        MonthFirstGuessed,  // day and month never told apart: read month first
        DayFirstGuessed,    // ... read day first
        YearFirstGuessed,   // three two-digit parts never told apart: read year first
        FarFromChange,      // stamps more than a year from the file's last change
        LocalZoneTold,      // local stamps beside stamps with a zone: their offset
    };
    Kind kind = Kind::UnknownZone;
    QString zone;  // the zone's name, or its offset ("+05:30")
    QDate first, last, changed;
};

// Where a warning is read: it says how to give a pattern there, where one
// would help (--time-format, or the Join menu's Timestamp Pattern).
enum class WarningReader { CommandLine, Window };

// The warning as a sentence after the file's name, in the user's language
// where the window has it.
QString stampWarningText(const StampWarning& warning, WarningReader reader);

// A file's first line as a warning quotes it: at most 80 bytes, control
// characters shown as "?".
QString quotedFirstLine(const QByteArray& line);

}  // namespace varrowby
