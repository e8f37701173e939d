// Unix time as a whole field: 10 digits of seconds with an optional fraction,
// or 13 digits of milliseconds, between the years 2000 and 2100.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {
constexpr std::int64_t kYear2000 = 946684800;
constexpr std::int64_t kYear2100 = 4102444800;

// The field ends here: the line ends, or a blank or punctuation follows.
bool fieldEnds(std::string_view text, std::size_t at) {
    if (at >= text.size()) return true;
    const char c = text[at];
    return isBlank(c) || c == ']' || c == ')' || c == ',' || c == ';' || c == '|' || c == ':';
}
}  // namespace

std::size_t readEpoch(std::string_view text, StampFields& f) {
    std::size_t at = 0;
    std::int64_t value = 0;
    while (at < text.size() && isDigit(text[at]) && at < 14)
        value = value * 10 + (text[at++] - '0');
    if (at == 13) {
        f.epochSeconds = value / 1000;
        f.nanoseconds = std::int32_t(value % 1000) * 1000000;
        f.fractionDigits = 3;
    } else if (at == 10) {
        f.epochSeconds = value;
        if (charIs(text, at, '.') && at + 1 < text.size() && isDigit(text[at + 1])) {
            ++at;
            fractionDigits(text, at, f);
        }
    } else {
        return 0;
    }
    if (f.epochSeconds < kYear2000 || f.epochSeconds >= kYear2100 || !fieldEnds(text, at)) return 0;
    f.isEpoch = true;
    f.hasOffset = true;
    return at;
}

}  // namespace varrowby::stamps
