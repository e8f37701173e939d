/*
 * Reads a time of day at `at` into the fields, either as six digits in one run or as parts split
 * by ":" or ".", then an optional fraction or colon milliseconds and a 12-hour suffix. The digit
 * helpers come from stamp_text, and validTime decides the final answer. On these paths `at` is
 * moved past the time before validTime runs, so it moves even when the values are then refused.
 */
#include "join/stamps/clock_times.h"

#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

namespace {

// " AM", "pm", " a.m." after a time: 12-hour clock.
bool meridiem(std::string_view text, std::size_t& at, bool& afternoon) {
    // Works on a copy, so `at` stays put unless the whole suffix matches, including the optional
    // blank before it.
    std::size_t k = at;
    if (charIs(text, k, ' ')) ++k;
    if (k >= text.size()) return false;
    const char c = text[k];
    if (c != 'A' && c != 'a' && c != 'P' && c != 'p') return false;
    afternoon = c == 'P' || c == 'p';
    std::size_t end = k + 1;
    if (charIs(text, end, '.')) ++end;
    if (!charIs(text, end, 'M') && !charIs(text, end, 'm')) return false;
    ++end;
    if (charIs(text, end, '.')) ++end;
    // A letter right after means a word such as "amount" or "PMT", not a suffix.
    if (end < text.size() && isLetter(text[end])) return false;
    at = end;
    return true;
}

}  // namespace

bool readClockTime(std::string_view text, std::size_t& at, StampFields& f) {
    std::size_t k = at;
    // HHMMSS in one run.
    if (digits(text, k, 6) >= 0 && endsAt(text, k + 6)) {
        f.hour = digits(text, k, 2);
        f.minute = digits(text, k + 2, 2);
        f.second = digits(text, k + 4, 2);
        // secondsAt marks the first digit of the seconds: for "101530" starting at k, that is k +
        // 4.
        f.secondsAt = k + 4;
        k += 6;
        fraction(text, k, f);
        at = k;
        return validTime(f);
    }
    const std::size_t hourAt = k;
    f.hour = someDigits(text, k, 1, 2);
    if (f.hour < 0 || k >= text.size()) return false;
    const char separator = text[k];
    if (separator != ':' && separator != '.') return false;
    // Dotted times are written with two digits each: "10.15.30".
    const bool dotted = separator == '.';
    // k - hourAt is the hour's digit count, so "8.15.30" is refused.
    if (dotted && k - hourAt != 2) return false;
    ++k;
    f.minute = someDigits(text, k, dotted ? 2 : 1, 2);
    if (f.minute < 0) return false;
    f.second = 0;
    // Seconds are read only when the same separator is followed by a digit; "10:15" keeps second
    // 0.
    if (charIs(text, k, separator) && isDigit(k + 1 < text.size() ? text[k + 1] : 'x')) {
        ++k;
        const std::size_t secondsAt = k;
        f.second = someDigits(text, k, dotted ? 2 : 1, 2);
        if (f.second < 0) return false;
        // Seconds of one digit leave secondsAt as it was.
        if (k - secondsAt == 2) f.secondsAt = secondsAt;
        if (!dotted && charIs(text, k, ':') && k + 1 < text.size() && isDigit(text[k + 1])) {
            // Milliseconds after a colon, unpadded: "10:15:30:123", "1:2:3:45".
            ++k;
            const int milliseconds = someDigits(text, k, 1, 3);
            if (milliseconds < 0 || !endsAt(text, k)) return false;
            // "1:2:3:45" gives 45 ms, stored as 45000000 nanoseconds with three fraction digits.
            f.nanoseconds = milliseconds * 1000000;
            f.fractionDigits = 3;
        } else {
            fraction(text, k, f);
        }
    } else if (dotted) {
        // A dotted time without seconds, such as "10.15", is refused.
        return false;
    }
    if (!endsAt(text, k)) return false;
    bool afternoon = false;
    if (meridiem(text, k, afternoon)) {
        if (f.hour < 1 || f.hour > 12) return false;
        // 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes 15.
        f.hour = f.hour % 12 + (afternoon ? 12 : 0);
    }
    at = k;
    return validTime(f);
}

}  // namespace varrowby::stamps
