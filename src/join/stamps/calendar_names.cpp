/*
 * Recognises month and weekday names in several languages at a position in a stamp's text. On a
 * match it moves the position past the name and one following dot. The names are grouped once, on
 * first use, into 26 buckets by first letter, each bucket with a bitmask of the byte lengths of
 * its names. bucketOf measures the word at the position and rejects it before any copy unless its
 * bucket holds a name of that length. lowerWord then lower-cases the word's ASCII letters into a
 * 12-byte buffer, and the word is compared with each name in the bucket. Month lookups give 1 to
 * 12; weekday lookups only say whether a name was found.
 */
#include "join/stamps/calendar_names.h"

#include "join/stamps/stamp_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varrowby::stamps {

namespace {

// A month spelling and the month number from 1 to 12 that it gives.
struct Name {
    std::string_view text;  // lower case, UTF-8
    int value;
};

// Every spelling once; where languages share one, it names the same month.
constexpr Name kMonths[] = {
    {"jan", 1},       {"january", 1},    {"janv", 1},      {"janvier", 1},   {"januar", 1},
    {"jän", 1},       {"jänner", 1},     {"ene", 1},       {"enero", 1},     {"gen", 1},
    {"gennaio", 1},   {"janeiro", 1},    {"januari", 1},   {"feb", 2},       {"february", 2},
    {"févr", 2},      {"fevr", 2},       {"février", 2},   {"fevrier", 2},   {"februar", 2},
    {"febrero", 2},   {"febbraio", 2},   {"fev", 2},       {"fevereiro", 2}, {"februari", 2},
    {"mar", 3},       {"march", 3},      {"mars", 3},      {"märz", 3},      {"mär", 3},
    {"mrz", 3},       {"marzo", 3},      {"março", 3},     {"marco", 3},     {"maart", 3},
    {"mrt", 3},       {"apr", 4},        {"april", 4},     {"avr", 4},       {"avril", 4},
    {"abr", 4},       {"abril", 4},      {"aprile", 4},    {"may", 5},       {"mai", 5},
    {"mayo", 5},      {"mag", 5},        {"maggio", 5},    {"maio", 5},      {"mei", 5},
    {"jun", 6},       {"june", 6},       {"juin", 6},      {"juni", 6},      {"junio", 6},
    {"giu", 6},       {"giugno", 6},     {"junho", 6},     {"jul", 7},       {"july", 7},
    {"juil", 7},      {"juillet", 7},    {"juli", 7},      {"julio", 7},     {"lug", 7},
    {"luglio", 7},    {"julho", 7},      {"aug", 8},       {"august", 8},    {"août", 8},
    {"aout", 8},      {"ago", 8},        {"agosto", 8},    {"augustus", 8},  {"sep", 9},
    {"sept", 9},      {"september", 9},  {"septembre", 9}, {"septiembre", 9}, {"setiembre", 9},
    {"set", 9},       {"settembre", 9},  {"setembro", 9},  {"oct", 10},      {"october", 10},
    {"octobre", 10},  {"okt", 10},       {"oktober", 10},  {"octubre", 10},  {"ott", 10},
    {"ottobre", 10},  {"out", 10},       {"outubro", 10},  {"nov", 11},      {"november", 11},
    {"novembre", 11}, {"noviembre", 11}, {"novembro", 11}, {"dec", 12},      {"december", 12},
    {"déc", 12},      {"décembre", 12},  {"decembre", 12}, {"dez", 12},      {"dezember", 12},
    {"dic", 12},      {"diciembre", 12}, {"dicembre", 12}, {"dezembro", 12},
};

// Weekday spellings carry no value: they are only recognised so they can be stepped over. The
// shortest are two bytes long, as weekdayByName requires.
constexpr std::string_view kWeekdays[] = {
    // English
    "sun", "mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sunday", "monday",
    "tuesday", "wednesday", "thursday", "friday", "saturday",
    // French
    "dim", "lun", "mer", "jeu", "ven", "sam", "dimanche", "lundi", "mardi", "mercredi", "jeudi",
    "vendredi", "samedi",
    // German
    "so", "mo", "di", "mi", "do", "fr", "sa", "son", "die", "mit", "don", "fre", "sonntag",
    "montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag",
    // Spanish, Italian, Portuguese
    "dom", "mié", "mie", "jue", "vie", "sáb", "sab", "domingo", "lunes", "martes", "miércoles",
    "jueves", "viernes", "sábado", "gio", "domenica", "lunedì", "martedì", "mercoledì", "giovedì",
    "venerdì", "sabato", "seg", "ter", "qua", "qui", "sex", "segunda", "terça", "quarta", "quinta",
    "sexta",
    // Dutch
    "zo", "ma", "wo", "vr", "za", "zondag", "maandag", "dinsdag", "woensdag", "donderdag",
    "vrijdag", "zaterdag"};

// ASCII letters and every byte of 0x80 or more count as word bytes, so an accented UTF-8 letter
// such as the one in "févr" stays inside the word.
bool wordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// The word at `at` in lower case (ASCII letters only; other UTF-8 bytes kept),
// at most 12 bytes; empty when longer or none.
std::string_view lowerWord(std::string_view text, std::size_t at, std::array<char, 12>& buffer) {
    std::size_t n = 0;
    while (at + n < text.size() && wordByte(text[at + n])) {
        // A thirteenth word byte gives an empty view, so a word longer than 12 bytes matches
        // nothing.
        if (n == buffer.size()) return {};
        char c = text[at + n];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        buffer[n++] = c;
    }
    return {buffer.data(), n};
}

// Steps over the word and at most one dot, so "Sept." is consumed whole and the position lands on
// the following space.
std::size_t pastWord(std::string_view text, std::size_t at, std::size_t length) {
    at += length;
    if (at < text.size() && text[at] == '.') ++at;
    return at;
}

}  // namespace

namespace {

// The names by their first letter (every one starts with an ASCII letter),
// with the lengths in bytes that they come in: a word is compared with a
// handful, and most words with none.
template <class Entry>
struct Bucket {
    std::vector<Entry> names;
    // Lengths reach at most 12 bytes, so the shift stays well within the 32 bits.
    std::uint32_t lengths = 0;  // bit n: a name of n bytes
};
template <class Entry, std::size_t N, class TextOf>
std::array<Bucket<Entry>, 26> byFirstLetter(const Entry (&names)[N], const TextOf& textOf) {
    std::array<Bucket<Entry>, 26> buckets;
    for (const Entry& name : names) {
        // The first byte of every name is a lower-case ASCII letter, so the index runs from 0 to
        // 25.
        Bucket<Entry>& bucket = buckets[std::size_t(textOf(name)[0] - 'a')];
        bucket.names.push_back(name);
        bucket.lengths |= std::uint32_t(1) << textOf(name).size();
    }
    return buckets;
}

// The bucket of the word at `at`, when one of its names is as long as the
// word: nothing otherwise, before the word is copied to be compared.
template <class Entry>
const std::vector<Entry>* bucketOf(const std::array<Bucket<Entry>, 26>& buckets,
                                   std::string_view text, std::size_t at) {
    if (at >= text.size()) return nullptr;
    // Setting bit 0x20 folds ASCII capitals to lower case. Once cast to unsigned char, a byte that
    // is not a letter falls outside 0 to 25.
    const unsigned letter = static_cast<unsigned char>((text[at] | 0x20) - 'a');
    if (letter >= 26 || !stamps::isLetter(text[at]) || buckets[letter].lengths == 0)
        return nullptr;
    const Bucket<Entry>& bucket = buckets[letter];
    std::size_t length = 1;
    while (at + length < text.size() && wordByte(text[at + length]) && length <= 12) ++length;
    // For "Marseille", 9 bytes, the "m" month bucket holds no name of 9 bytes, so nullptr is
    // returned and the word is never copied.
    return length <= 12 && (bucket.lengths >> length & 1) ? &bucket.names : nullptr;
}

}  // namespace

int monthByName(std::string_view text, std::size_t& at) {
    // Built once, on the first call, as a function-local static.
    static const auto months = byFirstLetter(kMonths, [](const Name& n) { return n.text; });
    const std::vector<Name>* bucket = bucketOf(months, text, at);
    if (!bucket) return 0;
    std::array<char, 12> buffer;
    const std::string_view word = lowerWord(text, at, buffer);
    // On a match the position moves past the name and one dot; otherwise it is left as it was and
    // 0 is returned. For "Févr. 3", only the F is lowered, giving "févr" (5 bytes), which yields 2
    // and moves the position 6 bytes forward.
    if (word.size() < 3) return 0;
    for (const Name& name : *bucket)
        if (name.text == word) {
            at = pastWord(text, at, word.size());
            return name.value;
        }
    return 0;
}

// Works like monthByName but accepts words of two bytes or more. For "Mo." it returns true and
// moves the position 3 bytes, past the dot.
bool weekdayByName(std::string_view text, std::size_t& at) {
    static const auto weekdays =
        byFirstLetter(kWeekdays, [](std::string_view name) { return name; });
    const std::vector<std::string_view>* bucket = bucketOf(weekdays, text, at);
    if (!bucket) return false;
    std::array<char, 12> buffer;
    const std::string_view word = lowerWord(text, at, buffer);
    if (word.size() < 2 || std::find(bucket->begin(), bucket->end(), word) == bucket->end())
        return false;
    at = pastWord(text, at, word.size());
    return true;
}

}  // namespace varrowby::stamps
