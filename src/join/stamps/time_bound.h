#pragma once

#include "join/stamps/log_instant.h"
#include "join/stamps/stamp_fields.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace varrowby {

// A bound of a time window as a person types it: a date ("2026-12-13", its
// midnight) or a date and time ("2026-12-13T10:15", "2026-12-13 10:15:30.5"),
// with "Z" or an offset ("+01:00", "-0500"), local time without; or a time
// counted from `now`: "now", "today" and "yesterday" (local midnight), "-1h",
// "-30min", "-2d", "-90s", "1 hour ago". Nothing when the text is not such a
// time.
std::optional<LogInstant> parseTimeBound(const QString& text,
                                         const QDateTime& now = QDateTime::currentDateTime());

// "now", "today" and "yesterday" in the user's language (as the window's
// translations give them); parseTimeBound reads them beside the English ones.
QStringList relativeDayWords();

// A length of time with a sign as people type it: "+3s", "-1.5s", "+2h",
// "250ms", "5 min": its nanoseconds; nothing when the text is not one.
std::optional<qint64> parseDuration(const QString& text);

// A zone as a person names it: an offset ("+01:00", "-0500", "+01"), "UTC",
// an abbreviation this program reads (CET, PDT, ...), or a zone database name
// (Europe/Berlin). Nothing when the text names none of these.
std::optional<StampZone> parseZone(const QString& text);

}  // namespace varrowby
