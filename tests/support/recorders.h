#pragma once

#include "platform/error_report.h"
#include "platform/event_yield.h"

#include <QStringList>

namespace varrowby::test {

// Counts the turns a command gives the window.
struct CountingYield : EventYield {
    void processPendingEvents() override { ++count; }
    int count = 0;
};

// Keeps every error report instead of showing it.
struct RecordingReporter : ErrorReporter {
    void reportError(const QString& text) override { reports << text; }
    QStringList reports;
};

}  // namespace varrowby::test
