#pragma once

#include "join/stamps/log_instant.h"

#include <QDateTime>
#include <QString>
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

}  // namespace varrowby
