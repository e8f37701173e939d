/*
 * Maps a command-line choice name to a bitmask of the join directions it applies to, by a linear
 * scan of a fixed table; names not in the table apply to every direction. appliesTo() tests one
 * direction's bit, and whereItGoes() turns the mask into text for messages.
 */
#include "join/request/choice_directions.h"

#include <QStringList>
#include <cstring>

namespace varrowby {

namespace {

struct ChoiceDirections {
    const char* choice;
    unsigned directions;
};

using namespace directions;
constexpr ChoiceDirections kChoices[] = {
    {"separator", kHorizontal},
    {"label", kVertical | kByTime},
    {"since", kByTime},
    {"until", kByTime},
    {"time-format", kByTime},
    {"shift", kByTime},
    {"zone", kByTime},
    {"clip-to", kByTime},
    {"context", kByTime},
    {"follow", kVertical | kByTime},
};

unsigned bitOf(JoinDirection direction) {
    switch (direction) {
        case JoinDirection::Vertical: return kVertical;
        case JoinDirection::Horizontal: return kHorizontal;
        case JoinDirection::ByTime: return kByTime;
    }
    // A value outside the enum gets no bit, so appliesTo() is false for it.
    return 0;
}

}  // namespace

unsigned directionsOf(const char* choice) {
    for (const ChoiceDirections& entry : kChoices)
        if (std::strcmp(entry.choice, choice) == 0) return entry.directions;
    return kAny;
}

bool appliesTo(const char* choice, JoinDirection direction) {
    return (directionsOf(choice) & bitOf(direction)) != 0;
}

QString whereItGoes(const char* choice) {
    const unsigned set = directionsOf(choice);
    QStringList names;
    for (const auto& [bit, name] : {std::pair{kVertical, "vertical"}, {kHorizontal, "horizontal"},
                                    {kByTime, "time"}})
        if (set & bit) names << QStringLiteral("--join=") + QLatin1String(name);
    // For example, "label" gives kVertical|kByTime and so "--join=vertical or --join=time", while
    // "since" gives "--join=time only".
    return names.size() == 1 ? names[0] + QStringLiteral(" only")
                             : names.join(QStringLiteral(" or "));
}

}  // namespace varrowby
