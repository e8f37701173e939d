/*
 * Scrambles and unscrambles bytes through one shift function that adds or subtracts key bytes,
 * keeping every result between 1 and 255.
 */
#include "samples/scramble.h"

#include "platform/runtime_error.h"

namespace varrowby {

namespace {

constexpr qsizetype kLongestText = 32767;

QByteArray shift(const QByteArray& text, const QByteArray& key, EventYield& events, int direction) {
    if (text.size() > kLongestText)
        throw RuntimeError(errors::Overflow, QStringLiteral("Overflow"));
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        // The key repeats, so byte i uses key byte i modulo the key's length.
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        int o = c + direction * k;
        // For example, a text byte of 200 with a key byte of 100 gives 300, which wraps to 45.
        // Unscrambling gives 45 minus 100 = -55, which wraps back to 200.
        if (o > 255) o -= 255;
        if (o < 1) o += 255;
        result[i] = static_cast<char>(o);
        // The window gets a turn after every byte, so a long text keeps the window responsive.
        events.processPendingEvents();
    }
    return result;
}

}  // namespace

QByteArray ScrambleText(const QByteArray& text, const QByteArray& key, EventYield& events) {
    return shift(text, key, events, +1);
}

QByteArray UnscrambleText(const QByteArray& text, const QByteArray& key, EventYield& events) {
    return shift(text, key, events, -1);
}

}  // namespace varrowby
