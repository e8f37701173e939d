// Stamps of structured lines: a JSON object's time member, or a key=value
// line's time key. The value is a written stamp, a count since 1970, or in
// JSON {"$date": ...}.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

#include <algorithm>

namespace varrowby::stamps {

namespace {

constexpr std::string_view kJsonKeys[] = {"time",     "ts",        "timestamp", "@timestamp",
                                          "t",        "date",      "datetime",  "eventTime",
                                          "logtime",  "time_local"};
constexpr std::string_view kKeyValueKeys[] = {"time", "ts", "t", "timestamp"};
// How far into a line its stamp is looked for.
constexpr std::size_t kLongestSearch = 4096;

void blanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && (isBlank(text[at]) || text[at] == '\r')) ++at;
}

// A JSON string at `at` (its opening quote): its contents, `at` moved past it.
// Escapes are passed over, not decoded: a stamp holds none.
bool jsonString(std::string_view text, std::size_t& at, std::string_view& contents) {
    if (!charIs(text, at, '"')) return false;
    const std::size_t start = ++at;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    if (at >= text.size()) return false;
    contents = text.substr(start, at - start);
    ++at;
    return true;
}

// Passes over one JSON value of any kind.
bool skipJsonValue(std::string_view text, std::size_t& at) {
    blanks(text, at);
    if (at >= text.size()) return false;
    if (text[at] == '"') {
        std::string_view ignored;
        return jsonString(text, at, ignored);
    }
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                std::string_view ignored;
                if (!jsonString(text, at, ignored)) return false;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) {
                ++at;
                return true;
            }
            ++at;
        }
        return false;
    }
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return true;
}

// The stamp of a value at `at`: a string read as a written stamp or a count,
// a bare number as a count. Its end in the line when it is one, else 0.
std::size_t valueStamp(std::string_view line, std::size_t at, StampFields& f) {
    std::size_t start = at;
    const bool quoted = charIs(line, at, '"');
    if (quoted) ++start;
    const std::string_view value = line.substr(start);
    StampFields read;
    read.before = quoted ? '"' : '=';
    std::size_t taken = readWritten(value, read);
    if (taken == 0) {
        read = StampFields{};
        taken = readCount(value, read);
    }
    if (taken == 0) return 0;
    if (quoted && !charIs(value, taken, '"')) return 0;
    f = read;
    if (f.secondsAt > 0) f.secondsAt += start;
    if (f.fractionAt > 0) f.fractionAt += start;
    return start + taken;
}

}  // namespace

std::size_t readJsonStamp(std::string_view line, StampFields& f) {
    std::size_t at = 0;
    blanks(line, at);
    if (!charIs(line, at, '{')) return 0;
    ++at;
    const std::string_view text = line.substr(0, std::min(line.size(), kLongestSearch));
    for (;;) {
        blanks(text, at);
        std::string_view key;
        if (!jsonString(text, at, key)) return 0;
        blanks(text, at);
        if (!charIs(text, at++, ':')) return 0;
        blanks(text, at);
        if (std::find(std::begin(kJsonKeys), std::end(kJsonKeys), key) != std::end(kJsonKeys)) {
            if (charIs(text, at, '{')) {  // {"$date": ...}
                std::size_t inner = at + 1;
                blanks(text, inner);
                std::string_view innerKey;
                if (!jsonString(text, inner, innerKey) || innerKey != "$date") return 0;
                blanks(text, inner);
                if (!charIs(text, inner++, ':')) return 0;
                blanks(text, inner);
                return valueStamp(text, inner, f);
            }
            return valueStamp(text, at, f);
        }
        if (!skipJsonValue(text, at)) return 0;
        blanks(text, at);
        if (!charIs(text, at++, ',')) return 0;
    }
}

std::size_t readKeyValueStamp(std::string_view line, StampFields& f) {
    const std::string_view text = line.substr(0, std::min(line.size(), kLongestSearch));
    std::size_t at = 0;
    while (at < text.size()) {
        blanks(text, at);
        const std::size_t keyStart = at;
        while (at < text.size() && (isLetter(text[at]) || text[at] == '_' || isDigit(text[at])))
            ++at;
        if (charIs(text, at, '=')) {
            const std::string_view key = text.substr(keyStart, at - keyStart);
            if (std::find(std::begin(kKeyValueKeys), std::end(kKeyValueKeys), key) !=
                std::end(kKeyValueKeys))
                return valueStamp(text, at + 1, f);
            ++at;
        }
        // On to the next field, past a quoted value with its blanks.
        while (at < text.size() && !isBlank(text[at])) {
            if (text[at] == '"') {
                std::string_view ignored;
                if (!jsonString(text, at, ignored)) return 0;
            } else {
                ++at;
            }
        }
    }
    return 0;
}

}  // namespace varrowby::stamps
