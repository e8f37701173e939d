#include "join/stamps/stamp_forms.h"

#include "join/stamps/readers.h"
#include "join/stamps/stamp_text.h"

namespace varrowby {

const std::vector<StampFormInUse>& builtInStampForms() {
    using namespace stamps;
    static const std::vector<StampFormInUse> forms = {
        {"ISO 8601", readIso},
        {"ISO 8601 basic", readIsoBasic},
        {"dashed date, dotted time", readIsoDotted},
        {"slashed date", readSlashed},
        {"slashed date, two-digit year", readSlashedShort},
        {"compact yyMMdd HHmmss", readCompact},
        {"compact yyyyMMdd-H:m:s", readCompactColons},
        {"ctime with year", readCtime},
        {"day-month name-year", readDayMonthName},
        {"day.month.year", readDayMonthDotted},
        {"web server", readWebServer},
        {"syslog", readSyslog},
        {"month and day", readMonthDay},
        {"Unix time", readEpoch},
    };
    return forms;
}

int fieldStarts(std::string_view line, std::size_t* starts, int most, std::size_t within) {
    int found = 0;
    for (std::size_t at = 0; found < most && at < line.size() && at < within;) {
        starts[found++] = at;
        while (at < line.size() && !stamps::isBlank(line[at])) ++at;
        while (at < line.size() && stamps::isBlank(line[at])) ++at;
    }
    return found;
}

std::size_t fieldStart(std::string_view line, int field) {
    std::size_t at = 0;
    for (int k = 0; k < field; ++k) {
        while (at < line.size() && !stamps::isBlank(line[at])) ++at;
        while (at < line.size() && stamps::isBlank(line[at])) ++at;
    }
    return at;
}

}  // namespace varrowby
