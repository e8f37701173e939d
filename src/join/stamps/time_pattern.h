#pragma once

#include "join/stamps/stamp_fields.h"
#include "join/stamps/stamp_forms.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace varrowby {

// A stamp form the user writes as a pattern (--time-format): literal text and
// the directives %Y %y %m %d %e %b %a %H %M %S %f %z %Z %s %j %%. A blank
// matches one or more blanks.
class TimePattern {
  public:
    // The pattern, or nothing with `error` set when it has an unknown directive
    // or no date part.
    static std::optional<TimePattern> compile(const std::string& pattern, QString& error);

    // Reads the pattern at the start of `text` (see StampReader).
    std::size_t read(std::string_view text, StampFields& fields) const;
    // The pattern as the one form every file's stamps are read with, named `name`.
    std::vector<StampFormInUse> asForms(const char* name) const;

  private:
    struct Piece {
        char directive;    // 0 for literal text
        std::string text;  // the literal text
    };
    std::vector<Piece> pieces_;
    bool hasDay_ = false;
    bool hasMonth_ = false;
};

}  // namespace varrowby
