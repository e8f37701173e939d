// Times the list commands on a shown list of many entries:
//   varrowby-list-bench [ENTRIES]
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "platform/file_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

// Sends the list commands' errors to standard error instead of a message box.
struct PrintingReporter : varrowby::ErrorReporter {
    void reportError(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
};

// Runs one step and lets the list lay itself out and paint, as the window would.
double timed(const std::function<void()>& step) {
    // Events are processed inside the timed span, so the layout and painting that the step caused
    // are counted. Nanoseconds are divided by 1e6 to give milliseconds.
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A non-numeric ENTRIES gives 0 from atoi. Without an argument the count is 100000.
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    QWidget window;
    window.resize(536, 603);
    auto* view = new varrowby::FileListView(&window);
    view->setGeometry(8, 8, 456, 169);
    view->setHeaderLabels({QStringLiteral("Log File(s)")});
    window.show();
    // Lets the window's first layout and paint happen before any timer starts.
    QCoreApplication::processEvents();
    varrowby::FileList list(*view);
    varrowby::PointerSetting pointer(window);
    PrintingReporter reporter;

    // Paths put 100 files in each folder; for example, i = 250 gives folder2/file250.log.
    const double add = timed([&] {
        for (int i = 0; i < entries; ++i)
            list.AddFileToList(
                QStringLiteral("/var/log/app/folder%1/file%2.log").arg(i / 100).arg(i));
    });
    // With the default 100000 entries this selects entry 50000, so 100 moves down and then 100
    // back up stay well inside the list.
    list.select(entries / 2);
    constexpr int kMoves = 100;
    const double down = timed([&] {
        for (int i = 0; i < kMoves; ++i) varrowby::MoveEntryDown(list, pointer, reporter);
    });
    const double up = timed([&] {
        for (int i = 0; i < kMoves; ++i) varrowby::MoveEntryUp(list, pointer, reporter);
    });
    bool found = true;
    // The path was never added, so a result of true shows up as "found?" in the report.
    const double lookup =
        timed([&] { found = list.IsFileInList(QStringLiteral("/not/listed.log")); });
    const double clear = timed([&] { varrowby::ClearFileList(list, pointer, reporter); });
    std::printf("entries %d\n", entries);
    std::printf("add all            %8.1f ms  (bar 1000 ms)\n", add);
    std::printf("move down, one     %8.3f ms  (bar 1000 ms; %d moves %.1f ms)\n", down / kMoves,
                kMoves, down);
    std::printf("move up, one       %8.3f ms  (bar 1000 ms; %d moves %.1f ms)\n", up / kMoves,
                kMoves, up);
    std::printf("look up, missing   %8.1f ms  (%s)\n", lookup, found ? "found?" : "not found");
    std::printf("clear              %8.1f ms  (bar 1000 ms)\n", clear);
    // The exit status is 0 only if the clear really left the list empty.
    return list.count() == 0 ? 0 : 1;
}
