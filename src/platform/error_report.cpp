/*
 * Turns a description, a procedure name and a step line into the text of an error report, and lets
 * a trap pass that text to its reporter.
 */
#include "platform/error_report.h"

namespace varrowby {

QString formatErrorReport(const QString& description, const QString& procedure, int line) {
    return description + QStringLiteral("\r\n") + QStringLiteral("in ") + procedure +
           QStringLiteral(" ") + QStringLiteral("at line ") + QString::number(line) +
           QStringLiteral("\r\r") + QStringLiteral("Please email screenshot of this message to ") +
           kSupportAddress;
}

void ErrorTrap::report(const QString& description, int line) {
    reporter_.reportError(formatErrorReport(description, procedure_, line));
}

}  // namespace varrowby
