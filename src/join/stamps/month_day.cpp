// Month and day without a year: phone system logs ("12-13 10:15:30.123") and
// proxy tools ("12.13 10:15:30"). The file's clock supplies the year.
#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby::stamps {

std::size_t readMonthDay(std::string_view text, StampFields& f) {
    if (!charIs(text, 2, '-') && !charIs(text, 2, '.')) return 0;
    f.month = digits(text, 0, 2);
    f.day = digits(text, 3, 2);
    if (f.month < 0 || f.day < 0 || !charIs(text, 5, ' ')) return 0;
    std::size_t at = 6;
    if (!clockTime(text, at, f)) return 0;
    fraction(text, at, f);
    return accept(text, at, f);
}

}  // namespace varrowby::stamps
