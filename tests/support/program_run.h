/*
 * Runs the built program as a child process without a display and collects how it ended, its
 * output and its error text. Callers may supply standard input, a file for standard output, extra
 * environment variables and a working folder.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace varrowby::test {

// `status` is the exit code after a normal exit and -1 after a crash.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the real program (VARROWBY_EXECUTABLE, defined by the test) without a
// display: no DISPLAY, no platform named.
inline Run runProgram(const QStringList& arguments, const QByteArray& input = {},
                      const QString& outputFile = {},
                      const QList<std::pair<QString, QString>>& settings = {},
                      const QString& folder = {}) {
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Caller variables are added before the display variables are removed, so those three can
    // never be passed through `settings`.
    for (const auto& [name, value] : settings) environment.insert(name, value);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // Once standard output goes to a file, `out` comes back empty.
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(VARROWBY_EXECUTABLE), arguments);
    if (!process.waitForStarted()) qFatal("cannot start the program");
    // Closing the write channel after the input lets the program read to the end of its input
    // instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    // Waits up to 60 seconds for the program to finish.
    process.waitForFinished(60000);
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace varrowby::test
