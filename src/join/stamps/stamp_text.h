#pragma once

#include "join/stamps/stamp_fields.h"

#include <cstdint>
#include <cstring>
#include <string_view>

// Byte-level pieces the stamp readers share. Every reader is handed the text
// from where its stamp may start to the end of the line and reads only bytes.
namespace varrowby::stamps {

inline bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool charIs(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

// Whether `n` bytes at `a` and `b` are the same: a stamp's text against the
// one before, inline, where a call to memcmp would cost more than the bytes.
[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    // Shorter than a word: two loads of half as much, overlapping.
    const auto same = [&]<class Part>(Part) {
        Part x[2], y[2];
        std::memcpy(&x[0], a, sizeof(Part)), std::memcpy(&x[1], a + n - sizeof(Part), sizeof(Part));
        std::memcpy(&y[0], b, sizeof(Part)), std::memcpy(&y[1], b + n - sizeof(Part), sizeof(Part));
        return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
    };
    if (n < 8) {
        if (n >= 4) return same(std::uint32_t{});
        if (n >= 2) return same(std::uint16_t{});
        return n == 0 || *a == *b;
    }
    const auto word = [](const char* at) {
        std::uint64_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    std::uint64_t differ = 0;
    for (std::size_t k = 0; k + 8 < n; k += 8) differ |= word(a + k) ^ word(b + k);
    return (differ | (word(a + n - 8) ^ word(b + n - 8))) == 0;  // the last 8 bytes, overlapping
}

// Exactly `count` digits at `at`: their value, or -1.
inline int digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        const unsigned d = static_cast<unsigned char>(text[k] - '0');
        if (d > 9) return -1;
        value = value * 10 + int(d);
    }
    return value;
}
// From `least` to `most` digits at `at`, as many as there are up to `most`: their value,
// with `at` moved past them; -1 (and `at` unchanged) when fewer.
int someDigits(std::string_view text, std::size_t& at, std::size_t least, std::size_t most);
// Digits that are a fraction of a second by themselves: their nanoseconds
// and how many digits count (nine at most), with `at` moved past them all.
inline std::int32_t fractionNanoseconds(std::string_view text, std::size_t& at, int& digitCount) {
    static constexpr std::int32_t kScale[] = {100000000, 10000000, 1000000, 100000, 10000,
                                              1000,      100,      10,      1};
    // Milliseconds, as most logs write them, without a branch per digit.
    if (text.size() - at >= 3 && isDigit(text[at]) && isDigit(text[at + 1]) &&
        isDigit(text[at + 2]) && (text.size() - at == 3 || !isDigit(text[at + 3]))) {
        const std::int32_t value =
            ((text[at] - '0') * 100 + (text[at + 1] - '0') * 10 + (text[at + 2] - '0')) * 1000000;
        at += 3;
        digitCount = 3;
        return value;
    }
    int count = 0;
    std::int32_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at, ++count)
        if (count < 9) value += (text[at] - '0') * kScale[count];
    digitCount = count < 9 ? count : 9;
    return value;
}
// The same into the fields; false when no digit stands at `at`.
inline bool fractionDigits(std::string_view text, std::size_t& at, StampFields& f) {
    if (at >= text.size() || !isDigit(text[at])) return false;
    f.nanoseconds = fractionNanoseconds(text, at, f.fractionDigits);
    return true;
}
// An optional fraction of a second: "." or "," and digits (beyond nine ignored).
inline void fraction(std::string_view text, std::size_t& at, StampFields& f) {
    if ((charIs(text, at, '.') || charIs(text, at, ',')) && at + 1 < text.size() &&
        isDigit(text[at + 1])) {
        ++at;
        fractionDigits(text, at, f);
    }
}

// A stamp may end at `at`: the text ends, or no digit follows.
inline bool endsAt(std::string_view text, std::size_t at) {
    return at >= text.size() || !isDigit(text[at]);
}
bool validDate(const StampFields& fields);
bool validTime(const StampFields& fields);
// The reader's answer: the length when the stamp is whole and valid, else 0.
std::size_t accept(std::string_view text, std::size_t at, const StampFields& fields);

}  // namespace varrowby::stamps
