#include "join/stamps/zones.h"

#include "join/stamps/named_zones.h"
#include "join/stamps/stamp_text.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace varrowby::stamps {

namespace {

struct Abbreviation {
    std::string_view name;
    int minutesEast;
};

// Abbreviations that name one zone (CST is North America's, BST British summer time).
constexpr Abbreviation kKnown[] = {
    {"UTC", 0},         {"GMT", 0},        {"UT", 0},          {"Z", 0},           {"WET", 0},
    {"WEST", 60},       {"BST", 60},       {"CET", 60},        {"CEST", 120},      {"MET", 60},
    {"MEST", 120},      {"EET", 120},      {"EEST", 180},      {"MSK", 180},       {"EST", -300},
    {"EDT", -240},      {"CST", -360},     {"CDT", -300},      {"MST", -420},      {"MDT", -360},
    {"PST", -480},      {"PDT", -420},     {"AKST", -540},     {"AKDT", -480},     {"HST", -600},
    {"JST", 540},       {"KST", 540},      {"AEST", 600},      {"AEDT", 660},      {"ACST", 570},
    {"ACDT", 630},      {"AWST", 480},     {"NZST", 720},      {"NZDT", 780},
    // German names of the European zones.
    {"WEZ", 0},         {"WESZ", 60},      {"MEZ", 60},        {"MESZ", 120},      {"OEZ", 120},
    {"OESZ", 180},
};

// Abbreviations of real zones that are not read: several zones share them
// (IST: India, Ireland, Israel) or the table above does not hold them.
constexpr std::string_view kNotRead[] = {
    "IST",  "AST",  "ADT", "GST", "SST", "CAT", "EAT", "WAT", "SAST", "BRT", "BRST", "ART",
    "CLT",  "CLST", "COT", "PET", "VET", "UYT", "PYT", "BOT", "ECT",  "SGT", "HKT",  "ICT",
    "WIB",  "WITA", "WIT", "PHT", "PKT", "NPT", "AFT", "IRST", "IRDT", "NST", "NDT", "MYT",
    "BDT",  "CXT",  "ChST", "SBT", "FJT", "TOT", "CAST", "EGT", "AZT", "AMT", "TRT",  "IDT",
    "MSD", "HKST"};

bool nameByte(char c) {
    return isLetter(c) || c == '_' || c == '/' || c == '-' || c == '+' || c == ':' || isDigit(c);
}

void atOffset(StampFields& f, int minutesEast) {
    f.hasOffset = true;
    f.offsetSeconds = minutesEast * 60;
}

}  // namespace

bool readOffset(std::string_view text, std::size_t& at, StampFields& f) {
    if (!charIs(text, at, '+') && !charIs(text, at, '-')) return false;
    const int sign = text[at] == '-' ? -1 : 1;
    const int hours = digits(text, at + 1, 2);
    if (hours < 0 || hours > 23) return false;
    std::size_t end = at + 3;
    int minutes = 0;
    if (charIs(text, end, ':') && digits(text, end + 1, 2) >= 0) ++end;
    if (digits(text, end, 2) >= 0) {
        minutes = digits(text, end, 2);
        end += 2;
    } else if (end != at + 3) {
        return false;
    }
    if (minutes > 59 || !endsAt(text, end)) return false;
    f.hasOffset = true;
    f.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    at = end;
    return true;
}

namespace {

// An abbreviation's letters as one number, for a lookup by comparing numbers:
// "CEST" and "INFO" are told apart without comparing text. Nothing for a name
// longer than any abbreviation.
constexpr std::size_t kLongestAbbreviation = 5;
std::optional<std::uint64_t> abbreviationKey(std::string_view name) {
    if (name.empty() || name.size() > kLongestAbbreviation) return std::nullopt;
    std::uint64_t key = 0;
    for (const char c : name) key = key << 8 | static_cast<unsigned char>(c);
    return key << 8 | name.size();
}

struct KeyedAbbreviation {
    std::uint64_t key;
    int minutesEast;
    bool read;  // false: named in stamps, but not one zone's (IST)
};

// The first two bytes of a name, as an index: the words that stand after
// stamps (INFO, DEBUG, ERROR) mostly begin as no abbreviation does.
std::size_t pairIndex(std::string_view name) {
    return static_cast<unsigned char>(name[0]) << 8 |
           static_cast<unsigned char>(name.size() > 1 ? name[1] : 0);
}

struct Abbreviations {
    std::vector<KeyedAbbreviation> sorted;  // every abbreviation, read or not, by key
    std::bitset<65536> beginnings;          // their first two bytes (see pairIndex)
};

const Abbreviations& keyedAbbreviations() {
    static const Abbreviations keyed = [] {
        Abbreviations abbreviations;
        std::vector<KeyedAbbreviation>& all = abbreviations.sorted;
        for (const Abbreviation& zone : kKnown)
            all.push_back({abbreviationKey(zone.name).value(), zone.minutesEast, true});
        for (const std::string_view name : kNotRead)
            all.push_back({abbreviationKey(name).value(), 0, false});
        std::sort(all.begin(), all.end(),
                  [](const auto& a, const auto& b) { return a.key < b.key; });
        for (const Abbreviation& zone : kKnown) abbreviations.beginnings.set(pairIndex(zone.name));
        for (const std::string_view name : kNotRead) abbreviations.beginnings.set(pairIndex(name));
        return abbreviations;
    }();
    return keyed;
}

}  // namespace

bool zoneByName(std::string_view name, StampFields& f) {
    const Abbreviations& abbreviations = keyedAbbreviations();
    const std::optional<std::uint64_t> key = abbreviationKey(name);
    if (key && abbreviations.beginnings.test(pairIndex(name))) {
        const std::vector<KeyedAbbreviation>& all = abbreviations.sorted;
        const auto found = std::lower_bound(
            all.begin(), all.end(), *key,
            [](const KeyedAbbreviation& zone, std::uint64_t k) { return zone.key < k; });
        if (found != all.end() && found->key == *key) {
            if (found->read)
                atOffset(f, found->minutesEast);
            else
                f.unknownZone = name;
            return true;
        }
    }
    if (name.find('/') != std::string_view::npos) {
        if (const int zone = namedZoneIndex(name)) {
            f.namedZone = zone;
            return true;
        }
    }
    return false;
}

void readZone(std::string_view text, std::size_t& at, StampFields& f) {
    if (charIs(text, at, 'Z') && (at + 1 >= text.size() || !isLetter(text[at + 1]))) {
        atOffset(f, 0);
        ++at;
        return;
    }
    if (readOffset(text, at, f)) return;
    if (!charIs(text, at, ' ')) return;
    std::size_t start = at + 1;
    if (readOffset(text, start, f)) {
        at = start;
        return;
    }
    if (start >= text.size() || !(text[start] >= 'A' && text[start] <= 'Z')) return;
    // The common case, a word of letters and then a blank ("INFO", "CEST"):
    // an abbreviation or nothing, without the forms below.
    std::size_t letters = start;
    while (letters < text.size() && isLetter(text[letters])) ++letters;
    if (letters == text.size() || !nameByte(text[letters])) {
        if (letters - start > kLongestAbbreviation) return;
        if (zoneByName(text.substr(start, letters - start), f)) at = letters;
        return;
    }
    std::size_t end = start;
    while (end < text.size() && nameByte(text[end]) && end - start < 40) ++end;
    std::string_view name = text.substr(start, end - start);
    // "UTC+01:00", "GMT-5": an offset glued to the name counts from UTC.
    for (const std::string_view utc : {std::string_view("UTC"), std::string_view("GMT")}) {
        if (name.size() > utc.size() && name.substr(0, utc.size()) == utc) {
            std::size_t offsetAt = start + utc.size();
            StampFields offset;
            if (readOffset(text, offsetAt, offset) && offsetAt == end) {
                f.hasOffset = true;
                f.offsetSeconds = offset.offsetSeconds;
                at = end;
                return;
            }
        }
    }
    // A name ends where letters stop, unless it is a zone database name.
    if (name.find('/') != std::string_view::npos) {
        while (!name.empty() && !isLetter(name.back())) name.remove_suffix(1);
        end = start + name.size();
    } else {
        std::size_t letters = 0;
        while (letters < name.size() && isLetter(name[letters])) ++letters;
        name = name.substr(0, letters);
        end = start + letters;
    }
    if (zoneByName(name, f)) at = end;
}

}  // namespace varrowby::stamps
