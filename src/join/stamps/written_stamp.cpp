// A date and time as people and programs write them, recognised by shape:
// an optional weekday, a date in any usual arrangement, a separator, a time,
// an optional zone, and a year after the zone where ctime() puts it.
#include "join/stamps/calendar_names.h"
#include "join/stamps/clock_times.h"
#include "join/stamps/date_shapes.h"
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"
#include "join/stamps/zones.h"

namespace varrowby::stamps {

namespace {

// Between date and time: "T", one or two blanks, a tab, ":", "-", "_", " - ",
// ", ", or a blank and "[" (the time then ends with "]": `bracketed`).
bool dateTimeSeparator(std::string_view text, std::size_t& at, bool& bracketed) {
    if (at >= text.size()) return false;
    const char c = text[at];
    if (c == 'T' || c == ':' || c == '-' || c == '_' || c == '\t') {
        ++at;
        return true;
    }
    std::size_t k = at;
    if (c == ',') ++k;
    if (charIs(text, k, ' ') && charIs(text, k + 1, '-') && charIs(text, k + 2, ' ')) {
        at = k + 3;
        return true;
    }
    const std::size_t blanks = k;
    while (k < text.size() && text[k] == ' ' && k - blanks < 2) ++k;
    if (k == blanks) return false;
    // A date and its time split in two fields, the time in brackets:
    // "2021-03-04 [07:12:55]".
    bracketed = charIs(text, k, '[');
    at = k + (bracketed ? 1 : 0);
    return true;
}

// DB2 writes its offset in minutes, signed, after a dotted time's fraction:
// "2021-03-04-07.12.55.120000-300" is five hours west of UTC. Four digits
// that read as hours and minutes ("-0500") are left to be read so.
void minuteOffset(std::string_view text, std::size_t& at, StampFields& f) {
    if (!(charIs(text, at, '-') || charIs(text, at, '+'))) return;
    std::size_t k = at + 1;
    const int minutes = someDigits(text, k, 3, 4);
    if (minutes < 0 || minutes > 18 * 60 || !endsAt(text, k)) return;
    if (k - at == 5 && minutes % 100 < 60) return;
    f.hasOffset = true;
    f.offsetSeconds = (text[at] == '-' ? -1 : 1) * minutes * 60;
    at = k;
}

// ctime() writes the year last, after the time and any zone: " 2026".
// Only after a weekday, as ctime() writes it, so that a number after a syslog
// stamp is not taken for a year.
void yearAtTheEnd(std::string_view text, std::size_t& at, StampFields& f) {
    if (f.year != StampFields::kNoYear || !charIs(text, at, ' ')) return;
    const int year = digits(text, at + 1, 4);
    if (year < 0 || !endsAt(text, at + 5) || charIs(text, at + 5, ':')) return;
    f.year = year;
    at += 5;
}

}  // namespace

std::size_t readWritten(std::string_view text, StampFields& f) {
    std::size_t at = 0;
    bool weekday = false;
    if (text.empty()) return 0;
    // A weekday before the date: "Sun Dec 13", "Sunday, 13 December", "Mon, 13 Dec".
    if (!isDigit(text[0])) {
        std::size_t k = 0;
        if (weekdayByName(text, k)) {
            if (charIs(text, k, ',')) ++k;
            const std::size_t blanks = k;
            while (k < text.size() && text[k] == ' ') ++k;
            if (k > blanks) {
                StampFields dated = f;
                std::size_t dateAt = k;
                if (readDate(text, dateAt, dated)) {
                    at = k;
                    weekday = true;
                }
            }
        }
    }
    if (!readDate(text, at, f)) return 0;
    bool bracketed = false;
    if (!dateTimeSeparator(text, at, bracketed)) return 0;
    if (!readClockTime(text, at, f)) return 0;
    if (bracketed) {
        if (!charIs(text, at, ']')) return 0;
        ++at;
    } else if (f.secondsAt > 0 && text[f.secondsAt - 1] == '.' && f.fractionDigits > 0) {
        minuteOffset(text, at, f);
    }
    if (!f.hasOffset) readZone(text, at, f);
    if (weekday) yearAtTheEnd(text, at, f);
    return accept(text, at, f);
}

namespace {

// The line up to here is a number and blanks: a process id in front.
bool afterProcessId(std::string_view before) {
    std::size_t k = 0;
    while (k < before.size() && isDigit(before[k])) ++k;
    if (k == 0 || k > 10 || k == before.size()) return false;
    while (k < before.size() && isBlank(before[k])) ++k;
    return k == before.size();
}

}  // namespace

std::size_t readTimeOfDay(std::string_view text, StampFields& f) {
    // Only at a line's start, after a "[" there, or after a process id as
    // strace -f writes it ("4242 07:12:55.120000"): in a message, a time is
    // message text.
    if (digits(text, 0, 2) < 0 || !charIs(text, 2, ':') || !charIs(text, 5, ':')) return 0;
    // The text stands in its line at offsetInLine (see readFrom).
    if (f.offsetInLine != 0 && !(f.offsetInLine == 1 && f.before == '[') &&
        !afterProcessId(std::string_view(text.data() - f.offsetInLine, f.offsetInLine)))
        return 0;
    std::size_t at = 0;
    if (!readClockTime(text, at, f) || f.secondsAt != 6) return 0;
    // Text may follow at once, but for a letter: "07:12:55[Worker]".
    if (at < text.size() && isLetter(text[at])) return 0;
    f.timeOnly = true;
    f.month = 1;
    f.day = 1;
    return at;
}

}  // namespace varrowby::stamps
