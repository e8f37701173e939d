#pragma once

#include "join/request/join_host.h"
#include "join/request/join_request.h"

namespace varrowby {

// The label of an input's lines as the request asks for it, or nothing: the
// name as given ("(standard input)" for standard input, the unit or
// "journal" for the journal) and ": "; with colour, each input (by its place
// in the list, from 1) in a colour of its own.
QByteArray inputLabel(const JoinRequest& request, const InputName& file, int index);

// What dims a line's stamp on a terminal, and what ends the dimming.
inline const QByteArray kDimmed = QByteArrayLiteral("\x1b[2m");
inline const QByteArray kUndimmed = QByteArrayLiteral("\x1b[0m");

}  // namespace varrowby
