#pragma once

#include "platform/event_yield.h"

#include <QByteArray>

namespace varrowby {

// The key of the recorded sample list. It only keeps the stored text from
// being read at a glance; it protects nothing.
inline const QByteArray kSampleListKey = QByteArrayLiteral("wrenfold");

// Adds the key's codes byte by byte, wrapping from 255 to 1 (a sum of 256 is
// stored as 1), so codes 1-255 map onto 1-255 and no 0 is ever stored. The
// window gets a turn after every byte. Texts longer than 32767 bytes raise an
// overflow error.
QByteArray ScrambleText(const QByteArray& text, const QByteArray& key, EventYield& events);
// The exact inverse of ScrambleText.
QByteArray UnscrambleText(const QByteArray& text, const QByteArray& key, EventYield& events);

}  // namespace varrowby
