// Stamps of structured lines: a JSON object's time member, or a key=value
// line's time key. The value is a written stamp, a count since 1970, or in
// JSON {"$date": ...}.
#include "join/stamps/clock_times.h"
#include "join/stamps/date_shapes.h"
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"
#include "join/stamps/zones.h"

#include <algorithm>
#include <optional>

namespace varrowby::stamps {

namespace {

constexpr std::string_view kJsonKeys[] = {"time",     "ts",        "timestamp", "@timestamp",
                                          "t",        "date",      "datetime",  "eventTime",
                                          "logtime",  "time_local"};
// A key=value field's key that says it holds a time: "t", or a name that
// ends in time, timestamp, ts, date or _at, in any case ("time", "devTime",
// "eventTime", "logdate", "created_at").
bool timeKey(std::string_view key) {
    if (key == "t") return true;
    const auto endsWith = [&](std::string_view end) {
        if (key.size() < end.size()) return false;
        for (std::size_t k = 0; k < end.size(); ++k) {
            const char c = key[key.size() - end.size() + k];
            if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != end[k]) return false;
        }
        return true;
    };
    return endsWith("time") || endsWith("timestamp") || endsWith("ts") || endsWith("date") ||
           endsWith("_at");
}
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

// A value that is a date alone is kept; one that is a time alone, after a
// date kept, makes the stamp with it. The stamp's end in the line, or 0.
std::size_t timeAfterDate(std::string_view text, std::size_t at,
                          std::optional<StampFields>& dateAlone, StampFields& f) {
    const std::size_t start = at + (charIs(text, at, '"') ? 1 : 0);
    StampFields read;
    std::size_t k = start;
    if (!dateAlone) {
        if (readDate(text, k, read) && read.year != StampFields::kNoYear && endsAt(text, k) &&
            (k == text.size() || isBlank(text[k]) || text[k] == '"'))
            dateAlone = read;
        return 0;
    }
    read = *dateAlone;
    if (!readClockTime(text, k, read)) return 0;
    readZone(text, k, read);
    if (!accept(text, k, read)) return 0;
    f = read;
    return k;
}

}  // namespace

std::size_t readJsonStamp(std::string_view line, StampFields& f) {
    std::size_t at = 0;
    blanks(line, at);
    // Behind a prefix without quotes or braces, as a container composer
    // writes its service's lines: "web  | {...}".
    if (!charIs(line, at, '{')) {
        constexpr std::size_t kLongestPrefix = 128;
        const std::string_view prefix = line.substr(at, kLongestPrefix);
        const std::size_t brace = prefix.find('{');
        if (brace == std::string_view::npos ||
            prefix.substr(0, brace).find_first_of("\"}[") != std::string_view::npos)
            return 0;
        at += brace;
    }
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
    if (text.find('=') == std::string_view::npos) return 0;  // no key: not looked at byte by byte
    std::size_t at = 0;
    // A date alone under a key of its own, waiting for its time under the next
    // such key: "date=2021-03-04 time=07:12:55".
    std::optional<StampFields> dateAlone;
    while (at < text.size()) {
        blanks(text, at);
        const std::size_t keyStart = at;
        while (at < text.size() && (isLetter(text[at]) || text[at] == '_' || isDigit(text[at])))
            ++at;
        if (charIs(text, at, '=')) {
            const std::string_view key = text.substr(keyStart, at - keyStart);
            ++at;
            if (timeKey(key)) {
                if (const std::size_t end = valueStamp(text, at, f)) return end;
                if (const std::size_t end = timeAfterDate(text, at, dateAlone, f)) return end;
            }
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
