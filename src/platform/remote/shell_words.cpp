/*
 * Quotes words for a POSIX shell, either whole or with the glob characters left bare between
 * quoted runs.
 */
#include "platform/remote/shell_words.h"

namespace varrowby {

QByteArray quotedForShell(const QByteArray& word) {
    QByteArray quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + '\'';
}

QByteArray quotedAsPattern(const QByteArray& pattern) {
    QByteArray quoted, literal;
    const auto flush = [&] {
        if (!literal.isEmpty()) quoted += quotedForShell(literal);
        literal.clear();
    };
    for (const char c : pattern) {
        if (c == '*' || c == '?' || c == '[' || c == ']') {
            flush();
            quoted += c;
        } else {
            literal += c;
        }
    }
    flush();
    // An empty pattern still yields one empty word rather than none.
    return quoted.isEmpty() ? QByteArray("''") : quoted;
}

}  // namespace varrowby
