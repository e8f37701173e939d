#pragma once

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstddef>

namespace varrowby {

// A failure to read or write a file: the file, the system's error number where
// there is one (0 otherwise) and the reason the user reads.
struct IoError {
    QString path;
    int number = 0;
    QString reason;

    // From the system's error number; the reason is its text in the locale.
    static IoError fromNumber(int number, QString path = {});
    bool brokenPipe() const { return number == EPIPE; }
};

// The system's text for an error number, in the locale's language.
QString describeError(int number);

// Repeats a system call that a signal interrupted (-1 with EINTR).
template <typename Call>
auto retryOnInterrupt(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// The one write of the program: as much of `size` bytes as the system takes
// at once, a signal's interruption retried; the count, or -1 with errno set
// (ENOSPC where the system took nothing without saying why).
qint64 writeSome(int fd, const char* data, size_t size);
// All of `size` bytes, short writes followed by more; false with errno set.
bool writeAll(int fd, const char* data, size_t size);

// The same at `offset`, leaving the file position alone.
bool writeAllAt(int fd, const char* data, size_t size, qint64 offset);
// Up to `size` bytes from `offset`: the count, 0 at the end, -1 with errno set.
qint64 readAt(int fd, char* into, size_t size, qint64 offset);
// Lets a descriptor go.
void closeFile(int fd);

}  // namespace varrowby
