#include "join/stamps/time_bound.h"

#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_text.h"

namespace varrowby {

namespace {

// The whole text as a bound, into the fields; its length, or 0.
std::size_t readBound(std::string_view text, StampFields& f) {
    using namespace stamps;
    if (!charIs(text, 4, '-') || !charIs(text, 7, '-')) return 0;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 5, 2);
    f.day = digits(text, 8, 2);
    if (f.year < 0 || f.month < 0 || f.day < 0) return 0;
    std::size_t at = 10;
    if (charIs(text, at, 'T') ||
        (charIs(text, at, ' ') && at + 1 < text.size() && isDigit(text[at + 1]))) {
        ++at;
        f.hour = digits(text, at, 2);
        f.minute = digits(text, at + 3, 2);
        if (f.hour < 0 || f.minute < 0 || !charIs(text, at + 2, ':')) return 0;
        at += 5;
        if (charIs(text, at, ':')) {
            f.second = digits(text, at + 1, 2);
            if (f.second < 0) return 0;
            at += 3;
            fraction(text, at, f);
        }
    }
    zone(text, at, f);
    return at == text.size() && validDate(f) && validTime(f) ? at : 0;
}

}  // namespace

std::optional<LogInstant> parseTimeBound(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    StampClock clock(StampFormInUse{"bound", readBound}, 0);
    clock.restart(0);
    return clock.instantOf(std::string_view(bytes.constData(), size_t(bytes.size())));
}

}  // namespace varrowby
