#pragma once

#include <QString>
#include <cstdio>

namespace varrowby {

namespace exit_status {
constexpr int kDone = 0;
constexpr int kInputsLeftOut = 1;  // or none could be read
constexpr int kUsageOrOutputFailed = 2;
constexpr int kOutputClosed = 128 + 13;  // as a program ended by SIGPIPE
}  // namespace exit_status

// "varrowby: TEXT" on standard error.
inline void say(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("varrowby: ") + text + QLatin1Char('\n')), stderr);
}

}  // namespace varrowby
