#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace varrowby {

// Opens an input of a join for reading by the bytes of its name: a regular
// file only (links followed), so that a FIFO never hangs a join and a device
// never fills a disk. The descriptor, or -1 with `error` saying why.
int openInputFile(const QByteArray& nativePath, QString& error);
// A second descriptor of the same opening, which its new holder may close:
// -1 with errno set.
int duplicateDescriptor(int fd);
// A second descriptor of an input opened so, read from its start: -1 with
// `error` saying why.
int duplicateInputFile(int fd, QString& error);

// When the content behind a descriptor last changed; invalid for a pipe, a
// terminal or anything else that is not a regular file.
QDateTime lastChangeOf(int fd);

// Facts about a path named by its bytes: a folder (links followed), and the
// size of a regular file (-1 for anything else).
bool isFolder(const QByteArray& nativePath);
qint64 regularFileSize(const QByteArray& nativePath);

}  // namespace varrowby
