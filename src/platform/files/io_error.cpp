#include "platform/files/io_error.h"

#include <unistd.h>
#include <QByteArray>
#include <QRandomGenerator>
#include <cstring>

namespace varrowby {

IoError IoError::fromNumber(int number, QString path) {
    return {std::move(path), number, describeError(number)};
}

QString describeError(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = retryOnInterrupt([&] { return ::write(fd, data, size); });
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

QByteArray temporaryNameBeside(const QByteArray& base) {
    return base + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

}  // namespace varrowby
