/*
 * Compiles a pattern of literal text and % directives into pieces, and reads stamps with it.
 * compile walks the pattern once, merging literal characters into text pieces, making each
 * directive its own piece and noting whether a day and a month are given; read walks the pieces in
 * order against the text, filling StampFields, then turns a day of year into month and day and
 * validates.
 */
#include "join/stamps/time_pattern.h"

#include "join/stamps/calendar_names.h"
#include "join/stamps/stamp_text.h"
#include "join/stamps/zones.h"

#include <QCoreApplication>
#include <string_view>

namespace varrowby {

using namespace stamps;

std::optional<TimePattern> TimePattern::compile(const std::string& pattern, QString& error) {
    TimePattern compiled;
    bool hasDate = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '%') {
            // Literal characters in a row join one piece; a directive ends it, so the next literal
            // starts a new piece.
            if (compiled.pieces_.empty() || compiled.pieces_.back().directive != 0)
                compiled.pieces_.push_back({0, {}});
            compiled.pieces_.back().text += c;
            continue;
        }
        if (++at == pattern.size()) {
            error = QCoreApplication::translate("TimePattern", "the time format ends in a lone %");
            return std::nullopt;
        }
        const char d = pattern[at];
        if (d == '%') {
            // A literal "%" piece, which literal text after it joins.
            compiled.pieces_.push_back({0, "%"});
            continue;
        }
        if (std::string_view("YymdebaHMSfzZsj").find(d) == std::string_view::npos) {
            error = QCoreApplication::translate("TimePattern",
                                                "unknown directive %1 in the time format")
                        .arg(QLatin1Char('%') + QChar(d));
            return std::nullopt;
        }
        // %s and %j count as a date part and as both day and month, since each settles the month
        // and day by itself.
        if (std::string_view("Yymdebjs").find(d) != std::string_view::npos) hasDate = true;
        if (d == 'd' || d == 'e' || d == 'j' || d == 's') compiled.hasDay_ = true;
        if (d == 'm' || d == 'b' || d == 'j' || d == 's') compiled.hasMonth_ = true;
        compiled.pieces_.push_back({d, {}});
    }
    // A pattern of times alone, such as "%H:%M:%S", is refused.
    if (!hasDate) {
        error = QCoreApplication::translate(
            "TimePattern", "the time format has no date part (%Y, %y, %m, %d, %e, %b, %j or %s)");
        return std::nullopt;
    }
    return compiled;
}

namespace {

// Days before each month of a year that is not a leap year.
constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool leapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}


}  // namespace

std::size_t TimePattern::read(std::string_view text, StampFields& f) const {
    std::size_t at = 0;
    int dayOfYear = 0;
    // Defaults when the pattern never sets them: "%Y-%m" reads as the first of the month.
    if (!hasMonth_) f.month = 1;
    if (!hasDay_) f.day = 1;
    for (const Piece& piece : pieces_) {
        int value = 0;
        switch (piece.directive) {
            case 0:
                for (const char c : piece.text) {
                    // A blank needs at least one blank or tab in the text and consumes the whole
                    // run.
                    if (isBlank(c)) {
                        if (at >= text.size() || !isBlank(text[at])) return 0;
                        while (at < text.size() && isBlank(text[at])) ++at;
                    } else if (!charIs(text, at++, c)) {
                        return 0;
                    }
                }
                continue;
            case 'Y':
                value = f.year = someDigits(text, at, 4, 4);
                break;
            case 'y':
                value = someDigits(text, at, 2, 2);
                // Two-digit years fall in 2000 to 2099: "99" gives 2099.
                f.year = 2000 + value;
                break;
            case 'm':
                value = f.month = someDigits(text, at, 1, 2);
                break;
            case 'e':
                // %e allows a day below 10 padded with a blank, as in "Dec  3".
                if (charIs(text, at, ' ')) ++at;
                [[fallthrough]];
            case 'd':
                value = f.day = someDigits(text, at, 1, 2);
                break;
            case 'b':
                value = f.month = monthByName(text, at);
                if (value == 0) return 0;
                break;
            case 'a':
                // The weekday is matched but neither stored nor checked against the date.
                value = weekdayByName(text, at) ? 0 : -1;
                break;
            case 'H':
                value = f.hour = someDigits(text, at, 1, 2);
                break;
            case 'M':
                value = f.minute = someDigits(text, at, 1, 2);
                break;
            case 'S':
                value = f.second = someDigits(text, at, 1, 2);
                break;
            case 'f':
                value = fractionDigits(text, at, f) ? 0 : -1;
                break;
            case 'z': {
                // A bare "Z" marks an offset without changing offsetSeconds.
                if (charIs(text, at, 'Z')) {
                    ++at;
                    f.hasOffset = true;
                } else {
                    value = readOffset(text, at, f) ? 0 : -1;
                }
                break;
            }
            case 'Z': {
                // A zone's name: letters, or a zone database name (Europe/Berlin).
                const std::size_t start = at;
                // A hyphen counts only after the first character, so a leading "-" is not taken
                // into a name.
                while (at < text.size() && (isLetter(text[at]) || text[at] == '/' ||
                                            text[at] == '_' || (at > start && text[at] == '-')))
                    ++at;
                if (!zoneByName(text.substr(start, at - start), f)) return 0;
                break;
            }
            case 's': {
                const std::size_t start = at;
                std::int64_t seconds = 0;
                // At most 12 digits keep the sum far from overflow; the fields are then marked as
                // an epoch count with an offset.
                while (at < text.size() && isDigit(text[at]) && at - start < 12)
                    seconds = seconds * 10 + (text[at++] - '0');
                if (at == start) return 0;
                f.isEpoch = true;
                f.hasOffset = true;
                f.epochSeconds = seconds;
                break;
            }
            case 'j':
                value = dayOfYear = someDigits(text, at, 1, 3);
                break;
        }
        if (value < 0) return 0;
    }
    // An epoch stamp skips the day-of-year conversion and the date and time checks.
    if (f.isEpoch) return at;
    if (dayOfYear > 0) {
        // Without a year the year counts as common, so day 366 is refused.
        const bool leap = f.year != StampFields::kNoYear && leapYear(f.year);
        if (dayOfYear > (leap ? 366 : 365)) return 0;
        int month = 1;
        while (month < 12 && dayOfYear > kDaysBefore[month] + (leap && month >= 2 ? 1 : 0)) ++month;
        f.month = month;
        f.day = dayOfYear - kDaysBefore[month - 1] - (leap && month > 2 ? 1 : 0);
    }
    // A match that consumed nothing, or an invalid date or time, gives 0.
    return at > 0 && validDate(f) && validTime(f) ? at : 0;
}

std::vector<StampFormInUse> TimePattern::asForms(const char* name) const {
    // The lambda holds its own copy of the pattern, so the form outlives this TimePattern.
    return {{name, [pattern = *this](std::string_view text, StampFields& fields) {
                 return pattern.read(text, fields);
             }}};
}

}  // namespace varrowby
