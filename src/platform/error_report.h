#pragma once

#include "platform/runtime_error.h"

#include <QString>
#include <exception>

namespace varrowby {

// Shows the standard error report box ("Application Error", warning icon, OK).
class ErrorReporter {
  public:
    virtual ~ErrorReporter() = default;
    virtual void reportError(const QString& text) = 0;
};

// Where every error report asks the user to send a screenshot.
inline const QString kSupportAddress = QStringLiteral("support@example.com");

// Module prefixes that qualify procedure names in error reports.
inline const QString kFormModule = QStringLiteral("Quillet2021/08/31.Form1.");
inline const QString kAddFolderModule = QStringLiteral("Pomrantel2021/08/31.AddFolder.");

// description CR LF "in <procedure> at line <n>" CR CR "Please email ...".
QString formatErrorReport(const QString& description, const QString& procedure, int line);

// One trap per handler run: each step runs under its own line number, a failing
// step is reported once and the handler goes on with the next step.
class ErrorTrap {
  public:
    ErrorTrap(ErrorReporter& reporter, QString procedure)
        : reporter_(reporter), procedure_(std::move(procedure)) {}

    // Runs one step; false when it failed (and was reported).
    template <typename Step>
    bool step(int line, Step&& work) {
        try {
            work();
            return true;
        } catch (const RuntimeError& e) {
            report(e.description(), line);
        } catch (const std::exception& e) {
            report(QString::fromLocal8Bit(e.what()), line);
        }
        return false;
    }

    void report(const QString& description, int line);

  private:
    ErrorReporter& reporter_;
    QString procedure_;
};

}  // namespace varrowby
