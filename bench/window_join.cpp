// Joins files through the real window, offscreen, against the engine alone on
// the same files, and watches the window's event loop meanwhile:
//   varrowby-window-bench vertical|horizontal|time ROUNDS OUTPUT_FOLDER INPUT...
// An INPUT "@LIST" stands for the paths in the file LIST, one per line (for
// more files than a command line holds).
// Each round runs the engine alone, then clicks "Start Joining" and waits for the
// "Done." box; it prints the median of each, their ratio, and the longest time
// the event loop went without turning during the window's joins.
#include "app/form1.h"
#include "filelist/file_list_view.h"
#include "join/run/run_join.h"
#include "join/request/path_list_host.h"
#include "platform/file_list.h"
#include "platform/qt_shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace varrowby;

namespace {

// Answers the "Done." box at once and prints anything else the window shows.
struct BenchDialogs : Dialogs {
    QElapsedTimer* clock = nullptr;
    qint64 doneAt = -1;
    void message(const QString&, const QString& text) override {
        if (text.startsWith(QStringLiteral("Done.")))
            doneAt = clock->nsecsElapsed();
        else
            print(text);
    }
    bool askYesNo(const QString&, const QString& text) override { return print(text), false; }
    void reportError(const QString& text) override { print(text); }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFiles(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString browseForFolder(QWidget*, const QString&, const QString&) override { return {}; }
    ResultAction resultMessage(const QString& title, const QString& text) override {
        message(title, text);
        return ResultAction::Close;
    }
    bool askTimeWindow(const QString&, const QString&, QString&, QString&) override {
        return false;
    }
    static void print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s vertical|horizontal|time ROUNDS OUTPUT_FOLDER INPUT...\n",
                     argv[0]);
        return 2;
    }
    const QString direction = args[1];
    const bool vertical = direction == QStringLiteral("vertical");
    const int rounds = args[2].toInt();
    const QString folder = args[3];
    QStringList inputs;
    for (const QString& input : args.mid(4)) {
        QFile list(input.mid(1));
        if (!input.startsWith(QLatin1Char('@')) || !list.open(QIODevice::ReadOnly)) {
            inputs << input;
            continue;
        }
        for (const QByteArray& line : list.readAll().split('\n'))
            if (!line.isEmpty()) inputs << QFile::decodeName(line);
    }

    QElapsedTimer clock;
    clock.start();
    BenchDialogs dialogs;
    dialogs.clock = &clock;
    QtShell shell;
    QtEventYield events;
    QtMousePosition mouse;
    StdRandomDraw random;
    QtSettingsStore settings;
    const Platform platform{dialogs, shell, events, mouse, random, settings, QString()};
    Form1 window(platform);
    window.show();
    FileList(*window.ListView1).AddFilesToList(inputs);
    window.Text2->setText(folder);
    if (direction == QStringLiteral("horizontal")) {
        window.Option2->click();
        window.Option5->click();  // comma
    } else if (direction == QStringLiteral("time")) {
        window.Option8->click();
    }
    JoinRequest request;
    request.direction = vertical                              ? JoinDirection::Vertical
                        : direction == QStringLiteral("time") ? JoinDirection::ByTime
                                                              : JoinDirection::Horizontal;
    request.separator = ",";
    request.fileCount = int(inputs.size());
    request.outputPath = folder + QStringLiteral("/joined.log");

    // The event loop's longest pause: a timer due every 5 ms notes how late it is.
    qint64 lastTurn = clock.nsecsElapsed();
    qint64 longestPause = 0;
    QTimer watcher;
    watcher.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (window.JoinBusy) longestPause = std::max(longestPause, now - lastTurn);
        lastTurn = now;
    });
    watcher.start(5);

    std::vector<double> engineSeconds, windowSeconds;
    for (int round = 0; round < rounds; ++round) {
        PathListHost host(inputs);
        const QString output = request.outputPath;
        QFile::remove(output);  // replacing a big file costs time of its own
        qint64 start = clock.nsecsElapsed();
        runJoin(request, host);
        engineSeconds.push_back(double(clock.nsecsElapsed() - start) / 1e9);

        QFile::remove(output);
        QCoreApplication::processEvents();
        lastTurn = clock.nsecsElapsed();
        start = clock.nsecsElapsed();
        window.PushButton2->click();
        windowSeconds.push_back(double(dialogs.doneAt - start) / 1e9);
    }
    const double engine = median(engineSeconds), viaWindow = median(windowSeconds);
    std::printf(
        "%s join, %d rounds: engine alone %.3f s, click to \"Done.\" %.3f s, ratio %.3f; "
        "longest event-loop pause during the window's joins %.1f ms\n",
        qPrintable(direction), rounds, engine, viaWindow, viaWindow / engine,
        double(longestPause) / 1e6);
    return 0;
}
