#include "join/stamps/stamp_forms.h"

#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

#include <array>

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

// What a byte is to the search for starts, looked up rather than worked out
// byte by byte: blank, digit, letter, or a byte a stamp may start after
// inside a field: "[2026", "(1765", "\"2026", "::2026", "<W>2026", "|2026",
// "@4000". Not after "=" or "/" or "-": a date glued to a word
// ("id=2026-12-13", "/var/2026") is message text.
enum ByteClass : unsigned char { kBlank = 1, kDigit = 2, kLetter = 4, kOpensStamp = 8 };
constexpr std::array<unsigned char, 256> kByteClasses = [] {
    std::array<unsigned char, 256> classes{};
    classes[' '] = classes['\t'] = kBlank;
    for (int c = '0'; c <= '9'; ++c) classes[size_t(c)] = kDigit;
    for (int c = 'A'; c <= 'Z'; ++c) classes[size_t(c)] = classes[size_t(c - 'A' + 'a')] = kLetter;
    for (const char c : std::string_view("[(<>\"':,|{;")) classes[size_t(c)] = kOpensStamp;
    return classes;
}();
unsigned char classOf(char c) {
    return kByteClasses[static_cast<unsigned char>(c)];
}

}  // namespace

int startsInField(std::string_view line, std::size_t fieldStart, std::size_t* starts, int most,
                  std::size_t* next) {
    if (next) *next = line.size();
    if (most <= 0 || fieldStart >= line.size()) return 0;
    int found = 0;
    starts[found++] = fieldStart;
    unsigned before = classOf(line[fieldStart]);
    std::size_t p = fieldStart + 1;
    while (p < line.size() && found < most) {
        const unsigned here = classOf(line[p]);
        if (here & kBlank) break;
        if (!(here & (kDigit | kLetter))) {
            before = here;
            ++p;
            continue;
        }
        // After an opening byte; or "E1213": a level letter glued to month and day.
        if ((before & kOpensStamp) ||
            (p == fieldStart + 1 && (before & kLetter) && (here & kDigit)))
            starts[found++] = p;
        // The rest of the word or number starts nothing: on to the byte after it.
        for (++p; p < line.size() && (classOf(line[p]) & (kDigit | kLetter)); ++p) {
        }
        before = here;  // a letter or digit, as the byte before p is
    }
    if (next) {  // past the rest of the field and the blanks after it
        if (classOf(line[fieldStart]) & kBlank) p = fieldStart;  // a line's leading blanks
        while (p < line.size() && !(classOf(line[p]) & kBlank)) ++p;
        while (p < line.size() && (classOf(line[p]) & kBlank)) ++p;
        *next = p;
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
