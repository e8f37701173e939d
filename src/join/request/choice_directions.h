#pragma once

#include "join/request/join_request.h"

#include <QString>

namespace varrowby {

// The directions a choice of a join applies to: the one column that the
// command line's usage errors and the window's greyed Join menu entries read.
// Choices are named as the command line names them ("label", "since", ...).
namespace directions {
constexpr unsigned kVertical = 1, kHorizontal = 2, kByTime = 4;
constexpr unsigned kAny = kVertical | kHorizontal | kByTime;
}  // namespace directions

// The directions `choice` applies to; every direction for a choice not listed.
unsigned directionsOf(const char* choice);
bool appliesTo(const char* choice, JoinDirection direction);
// "--join=time only", "--join=vertical or --join=time": where `choice` goes.
QString whereItGoes(const char* choice);

}  // namespace varrowby
