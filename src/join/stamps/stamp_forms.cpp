#include "join/stamps/stamp_forms.h"

#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby {

const StampFields kBlankStampFields{};

namespace {

bool digit(char c) {
    return stamps::isDigit(c);
}
// A date, or a weekday's or month's name: no other ASCII byte begins one.
bool dateOrName(char c) {
    return stamps::isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool at(char c) {
    return c == '@';
}

}  // namespace

const std::vector<StampFormInUse>& builtInStampForms() {
    using namespace stamps;
    static const std::vector<StampFormInUse> forms = {
        {kJsonMemberForm, readJsonStamp, true},
        {"key=value field", readKeyValueStamp, true},
        {"date and time", readWritten, false, false, dateOrName},
        {"time of day", readTimeOfDay, false, false, digit},
        {kUnixTimeForm, readEpoch, false, false, digit},
        {"TAI64N", readTai64n, false, false, at},
        {kUnixTimeColumnForm, readCountColumn, false, true, digit},
    };
    return forms;
}

namespace {

bool isAlnum(char c) {
    return stamps::isDigit(c) || stamps::isLetter(c);
}

// A stamp may start after these, inside a field: "[2026", "(1765", "\"2026",
// "::2026", "<W>2026", "|2026", "@4000". Not after "=" or "/" or "-": a date
// glued to a word ("id=2026-12-13", "/var/2026") is message text.
bool opensStamp(char c) {
    switch (c) {
        case '[': case '(': case '<': case '>': case '"': case '\'': case ':': case ',':
        case '|': case '{': case ';':
            return true;
        default:
            return false;
    }
}

}  // namespace

int startsInField(std::string_view line, std::size_t fieldStart, std::size_t* starts, int most) {
    if (most <= 0 || fieldStart >= line.size()) return 0;
    int found = 0;
    starts[found++] = fieldStart;
    for (std::size_t p = fieldStart + 1; p < line.size() && found < most; ++p) {
        const char c = line[p];
        if (stamps::isBlank(c)) break;
        if (!isAlnum(c)) continue;
        const char b = line[p - 1];
        // "E1213": a level letter glued to month and day.
        const bool levelLetter =
            p == fieldStart + 1 && stamps::isLetter(b) && stamps::isDigit(c);
        if ((opensStamp(b)) || levelLetter) starts[found++] = p;
    }
    return found;
}

int fieldStarts(std::string_view line, std::size_t* starts, int most, std::size_t within) {
    int found = 0;
    for (std::size_t at = 0; found < most && at < line.size() && at < within;) {
        starts[found++] = at;
        while (at < line.size() && !stamps::isBlank(line[at])) ++at;
        while (at < line.size() && stamps::isBlank(line[at])) ++at;
    }
    return found;
}

std::size_t placeStart(std::string_view line, int field, int token) {
    std::size_t at = 0;
    for (int k = 0; k < field; ++k) {
        while (at < line.size() && !stamps::isBlank(line[at])) ++at;
        while (at < line.size() && stamps::isBlank(line[at])) ++at;
    }
    if (token == 0) return at;
    std::size_t starts[kStartsPerField];
    if (startsInField(line, at, starts, token + 1) <= token) return line.size();
    return starts[token];
}

}  // namespace varrowby
