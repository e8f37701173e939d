/*
 * Turns a file name held as raw bytes into text for messages. printableAt measures one character
 * at a time. shownName first scans the whole name with it, and returns the bytes decoded as they
 * are unless it found an unprintable byte and the text is for a terminal. In that case it rebuilds
 * the name as quoted runs of printable and escaped bytes.
 */
#include "platform/shown_name.h"

namespace varrowby {

namespace {

// The length of the printable character at `at`: a visible ASCII byte or a
// valid UTF-8 sequence that is not a control character; 0 for anything else.
qsizetype printableAt(const QByteArray& bytes, qsizetype at) {
    const auto byte = uchar(bytes[at]);
    if (byte < 0x80) return byte >= 0x20 && byte < 0x7f ? 1 : 0;
    // The lead byte alone sets the length, so a stray continuation byte (0x80 to 0xbf) gets 0 and
    // is escaped.
    const qsizetype length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    const QByteArray sequence = bytes.mid(at, length);
    const QString character = QString::fromUtf8(sequence);
    // The bytes must decode and encode back to the same bytes, so a lead byte followed by an ASCII
    // byte, which decodes to a replacement character, is refused.
    if (character.toUtf8() != sequence || character.contains(QChar::ReplacementCharacter)) return 0;
    // A character past U+FFFF decodes to a surrogate pair, and neither half counts as printable
    // alone, so surrogates are let through.
    for (const QChar c : character)
        if (!c.isPrint() && !c.isSurrogate()) return 0;
    return length;
}

QString escaped(uchar byte) {
    switch (byte) {
        case '\a':
            return QStringLiteral("\\a");
        case '\b':
            return QStringLiteral("\\b");
        case '\t':
            return QStringLiteral("\\t");
        case '\n':
            return QStringLiteral("\\n");
        case '\v':
            return QStringLiteral("\\v");
        case '\f':
            return QStringLiteral("\\f");
        case '\r':
            return QStringLiteral("\\r");
        default:
            // Any other byte becomes three octal digits, e.g. 0x1b gives \033.
            return QStringLiteral("\\%1").arg(int(byte), 3, 8, QLatin1Char('0'));
    }
}

}  // namespace

QString shownName(const QByteArray& name, bool forTerminal) {
    bool plain = true;
    for (qsizetype at = 0; at < name.size() && plain;) {
        const qsizetype length = printableAt(name, at);
        plain = length > 0;
        at += length;
    }
    if (plain || !forTerminal) return QString::fromLocal8Bit(name);
    // Printable runs in single quotes, the rest in $'...' escapes.
    QString quoted;
    for (qsizetype at = 0; at < name.size();) {
        if (printableAt(name, at) > 0) {
            QByteArray run;
            qsizetype length = 0;
            while (at < name.size() && (length = printableAt(name, at)) > 0) {
                run += name.mid(at, length);
                at += length;
            }
            // A quote inside a run closes the quotes, adds an escaped quote and reopens them, so
            // it's becomes 'it'\''s'.
            quoted += QLatin1Char('\'') +
                      QString::fromUtf8(run).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
                      QLatin1Char('\'');
        } else {
            quoted += QStringLiteral("$'");
            while (at < name.size() && printableAt(name, at) == 0)
                quoted += escaped(uchar(name[at++]));
            quoted += QLatin1Char('\'');
        }
    }
    return quoted;
}

}  // namespace varrowby
