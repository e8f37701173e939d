#include "join/stamps/zones.h"

#include "join/stamps/named_zones.h"
#include "join/stamps/stamp_text.h"

#include <algorithm>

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

bool zoneByName(std::string_view name, StampFields& f) {
    for (const Abbreviation& zone : kKnown)
        if (zone.name == name) {
            atOffset(f, zone.minutesEast);
            return true;
        }
    if (std::find(std::begin(kNotRead), std::end(kNotRead), name) != std::end(kNotRead)) {
        f.unknownZone = name;
        return true;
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
    StampFields zone;
    if (!zoneByName(name, zone)) return;
    f.hasOffset = zone.hasOffset;
    f.offsetSeconds = zone.offsetSeconds;
    f.namedZone = zone.namedZone;
    f.unknownZone = zone.unknownZone;
    at = end;
}

}  // namespace varrowby::stamps
