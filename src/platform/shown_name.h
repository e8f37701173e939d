#pragma once

#include <QByteArray>
#include <QString>

namespace varrowby {

// A name given as bytes, as messages show it. For a terminal, a name holding
// control characters or bytes that are not text is quoted the way the shell
// reads it back ('caf'$'\351''.log'), as ls does, so that a name can never
// move the cursor, clear the screen or retitle the terminal. Elsewhere, and
// for every other name, it is shown as it is.
QString shownName(const QByteArray& name, bool forTerminal);

}  // namespace varrowby
