// Counts of time since 1970: Unix time in seconds (with a fraction),
// milliseconds, microseconds or nanoseconds, told apart by their number of
// digits, between the years 2000 and 2100; and TAI64N labels. A bare number
// counts only as a line's first field, after a "[", or in "audit(...)": a
// number in a message is never a stamp.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {
// The field ends here: the line ends, or a blank or punctuation follows.
bool fieldEnds(std::string_view text, std::size_t at) {
    if (at >= text.size()) return true;
    const char c = text[at];
    return isBlank(c) || c == ']' || c == ')' || c == ',' || c == ';' || c == '|' || c == ':' ||
           c == '}' || c == '"';
}

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::size_t readCount(std::string_view text, StampFields& f) {
    std::size_t at = 0;
    std::int64_t value = 0;
    // Nineteen digits at most: a longer run is no count of time (and would
    // not fit in one).
    while (at < text.size() && isDigit(text[at])) {
        if (at == 19) return 0;
        value = value * 10 + (text[at++] - '0');
    }
    switch (at) {
        case 10:
            f.epochSeconds = value;
            if ((charIs(text, at, '.') || charIs(text, at, ',')) && at + 1 < text.size() &&
                isDigit(text[at + 1])) {
                f.fractionAt = ++at;
                fractionDigits(text, at, f);
            }
            break;
        case 13:
            f.epochSeconds = value / 1000;
            f.nanoseconds = std::int32_t(value % 1000) * 1000000;
            f.fractionDigits = 3;
            break;
        case 16:
            f.epochSeconds = value / 1000000;
            f.nanoseconds = std::int32_t(value % 1000000) * 1000;
            f.fractionDigits = 6;
            break;
        case 19:
            f.epochSeconds = value / 1000000000;
            f.nanoseconds = std::int32_t(value % 1000000000);
            f.fractionDigits = 9;
            break;
        default:
            return 0;
    }
    if (f.epochSeconds < kYear2000 || f.epochSeconds >= kYear2100 || !fieldEnds(text, at)) return 0;
    f.isEpoch = true;
    f.hasOffset = true;
    return at;
}

std::size_t readEpoch(std::string_view text, StampFields& f) {
    const bool audit = f.before == '(';
    if (f.before != '\0' && f.before != '[' && !audit) return 0;
    const std::size_t at = readCount(text, f);
    if (at == 0) return 0;
    if (!audit) return at;
    // audit(SECONDS.FRACTION:SERIAL)
    std::size_t k = at;
    if (!charIs(text, k++, ':') || someDigits(text, k, 1, 20) < 0 || !charIs(text, k, ')')) return 0;
    return at;
}

std::size_t readCountColumn(std::string_view text, StampFields& f) {
    if (f.offsetInLine == 0 || !isBlank(f.before) || text.empty() || !isDigit(text[0])) return 0;
    const std::size_t at = readCount(text, f);
    if (at == 0 || !(at == text.size() || isBlank(text[at]))) return 0;
    // Whole seconds in a column count from 2010 on: a serial number further
    // on a line reaches the years just after 2000 sooner than a clock's.
    constexpr std::int64_t kYear2010 = 1262304000;
    if (f.fractionDigits == 0 && f.epochSeconds < kYear2010) return 0;
    return at;
}

std::size_t readTai64n(std::string_view text, StampFields& f) {
    // "@" and 24 hex digits: 2^62 plus the TAI seconds, then nanoseconds.
    if (!charIs(text, 0, '@') || text.size() < 25) return 0;
    std::uint64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    for (std::size_t k = 1; k <= 24; ++k) {
        const int d = hexDigit(text[k]);
        if (d < 0) return 0;
        if (k <= 16)
            seconds = seconds * 16 + std::uint64_t(d);
        else
            nanoseconds = nanoseconds * 16 + std::uint32_t(d);
    }
    if (!fieldEnds(text, 25) || nanoseconds >= 1000000000u) return 0;
    // Labels count from 1970-01-01 00:00:10 TAI, as the tools that write them do.
    constexpr std::uint64_t kLabelOrigin = (std::uint64_t(1) << 62) + 10;
    if (seconds < kLabelOrigin + std::uint64_t(kYear2000) ||
        seconds >= kLabelOrigin + std::uint64_t(kYear2100))
        return 0;
    f.epochSeconds = std::int64_t(seconds - kLabelOrigin);
    f.nanoseconds = std::int32_t(nanoseconds);
    f.fractionDigits = 9;
    f.isEpoch = true;
    f.hasOffset = true;
    return 25;
}

}  // namespace varrowby::stamps
