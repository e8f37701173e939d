#pragma once

#include "join/request/join_host.h"

#include <QFile>
#include <QStringList>

namespace varrowby {

// The plainest host: names the files of a list, never stops, and keeps every
// failure as "<step>: <reason>: <file>". For runs without a window or a
// command line around them (benchmarks, tests).
class PathListHost : public JoinHost {
  public:
    explicit PathListHost(QStringList paths = {}) : paths(std::move(paths)) {}

    Flow beginFile(int index, std::optional<InputName>& file) override {
        if (index <= paths.size())
            file = InputName{paths[index - 1], QFile::encodeName(paths[index - 1])};
        return Flow::GoOn;
    }
    Flow read(qint64) override { return Flow::GoOn; }
    Flow wroteEntry() override { return Flow::GoOn; }
    void failed(int step, const IoError& error) override {
        failures << QString::number(step) + QStringLiteral(": ") + error.reason +
                        QStringLiteral(": ") + error.path;
    }
    void noTimestamps(const QString& shownName, const QByteArray&) override {
        stampless << shownName;
    }
    void stampWarning(const QString& shownName, const StampWarning& warning) override {
        warnings << shownName + QStringLiteral(": ") +
                        stampWarningText(warning, WarningReader::CommandLine);
    }

    void outsideTimeWindow(qint64 entries) override { outsideWindow += entries; }

    QStringList paths;
    QStringList failures;
    qint64 outsideWindow = 0;
    QStringList stampless;
    QStringList warnings;
};

}  // namespace varrowby
