#pragma once

#include "join/stamps/stamp_fields.h"

#include <functional>
#include <string_view>
#include <vector>

namespace varrowby {

// A form the merge by time can read, as the learner and a file's clock use it:
// a built-in reader or a pattern given on the command line.
struct StampFormInUse {
    std::string_view name;
    std::function<std::size_t(std::string_view, StampFields&)> read;
};

// Every built-in form, in the order that breaks ties between forms found at
// the same place.
const std::vector<StampFormInUse>& builtInStampForms();

// Where a stamp of a file stands: after `field` blank-separated fields of the
// line (0: at its very start), possibly behind one "[".
struct StampPlace {
    int form = 0;  // index into the forms in use
    int field = 0;
};

// The byte where field `field` of the line starts (the line's size when it has
// fewer fields).
std::size_t fieldStart(std::string_view line, int field);

// Reads a stamp with `read` at the start of `text`, or just behind a "["
// there. The bytes taken counted from the start of `text` (`skipped` of them
// the bracket); 0 when none.
template <class Read>
std::size_t readAt(std::string_view text, const Read& read, StampFields& f, std::size_t& skipped) {
    skipped = 0;
    if (text.empty()) return 0;
    f = StampFields{};
    if (const std::size_t taken = read(text, f)) return taken;
    if (text[0] != '[') return 0;
    f = StampFields{};
    const std::size_t taken = read(text.substr(1), f);
    skipped = 1;
    return taken ? taken + 1 : 0;
}

// The starts of a line's first fields, found in one pass: at most `most`,
// none at or beyond `within` bytes; how many were found.
int fieldStarts(std::string_view line, std::size_t* starts, int most, std::size_t within);

// The same at the start of field `field` of a line.
template <class Read>
std::size_t readAtField(std::string_view line, int field, const Read& read, StampFields& f) {
    std::size_t skipped = 0;
    return readAt(line.substr(fieldStart(line, field)), read, f, skipped);
}

}  // namespace varrowby
