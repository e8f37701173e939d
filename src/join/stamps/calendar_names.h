#pragma once

#include <cstddef>
#include <string_view>

// Month and weekday names as logs write them, in English, French, German,
// Spanish, Italian, Portuguese and Dutch, whole or abbreviated, in any letter
// case of their ASCII letters, with or without a final dot.
namespace varrowby::stamps {

// The month (1..12) named by the word at `at`, with `at` moved past it and a
// final dot; 0 (and `at` unchanged) when the word names none.
int monthByName(std::string_view text, std::size_t& at);
// True, with `at` moved past the word and a final dot, when the word at `at`
// names a weekday.
bool weekdayByName(std::string_view text, std::size_t& at);

}  // namespace varrowby::stamps
