#pragma once

#include <QByteArray>

namespace varrowby {

// Text for a POSIX shell that stands for exactly these bytes, whatever they
// hold (;, $(), quotes, blanks): a word in single quotes.
QByteArray quotedForShell(const QByteArray& word);
// The same, but with * ? [ ] left bare, so that the shell expands them as a
// pattern and takes every other byte as it is.
QByteArray quotedAsPattern(const QByteArray& pattern);

}  // namespace varrowby
