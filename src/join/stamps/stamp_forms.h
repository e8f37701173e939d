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
    // Given the whole line, it finds its stamp itself (a JSON member, a
    // key=value field); other forms are given the text from a place on.
    bool wholeLine = false;
    // Stands only as a whole field that starts with a digit: learning tries
    // it nowhere else.
    bool digitFieldOnly = false;
    // The bytes its stamps can start with, where that is known: learning
    // tries it at no other (nothing: at every place).
    bool (*mayStartWith)(char) = nullptr;
};

// The built-in form of bare counts since 1970 (seconds, milliseconds...).
constexpr std::string_view kUnixTimeForm = "Unix time";
// Counts since 1970 as a field further on the line, proved a column.
constexpr std::string_view kUnixTimeColumnForm = "Unix time column";
// The built-in form of a JSON object's time member.
constexpr std::string_view kJsonMemberForm = "JSON member";

// Every built-in form, in the order that breaks ties between forms found at
// the same place.
const std::vector<StampFormInUse>& builtInStampForms();

// Where a stamp of a file stands: in field `field` of the line (fields are
// separated by blanks; 0: the first), at its `token`th start (0: the field's
// own start; then each word or number after a bracket, quote, colon or the
// like, as in "[13/Dec/2026", "ts=\"2026-12-13", "INFO::2026-12-13",
// "E1213"). Forms that read the whole line stand at field 0, token 0.
struct StampPlace {
    int form = 0;  // index into the forms in use
    int field = 0;
    int token = 0;
};

// At most this many starts are looked at in one field.
constexpr int kStartsPerField = 8;

// The starts in the field that begins at `fieldStart`: at most `most`; how
// many. Where `next` is given, the start of the field after it (the line's
// size when none follows).
int startsInField(std::string_view line, std::size_t fieldStart, std::size_t* starts, int most,
                  std::size_t* next = nullptr);

// The byte where place (`field`, `token`) of the line starts; the line's size
// when it has no such place.
std::size_t placeStart(std::string_view line, int field, int token);

// Fields as before any reading. Copied from here rather than built in place,
// where the compiler clears them with a string instruction whose start-up
// costs more than most readings.
extern const StampFields kBlankStampFields;

// Reads a stamp with `read` in `line` from byte `start` on; the bytes taken.
template <class Read>
std::size_t readFrom(std::string_view line, std::size_t start, const Read& read, StampFields& f) {
    f = kBlankStampFields;
    if (start >= line.size()) return 0;
    f.before = start == 0 ? '\0' : line[start - 1];
    f.offsetInLine = start;
    return read(line.substr(start), f);
}

}  // namespace varrowby
