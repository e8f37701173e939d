// Runs the join engine on files named on the command line, for the benchmarks:
//   varrowby-join-bench vertical OUTPUT INPUT...
//   varrowby-join-bench horizontal SEPARATOR OUTPUT INPUT...
//   varrowby-join-bench time OUTPUT INPUT...
#include "join/run/run_join.h"
#include "join/request/path_list_host.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

// Any first word other than "vertical" or "time" is taken as a horizontal join. Vertical and time
// need the mode, OUTPUT and one INPUT (three items); horizontal also needs SEPARATOR (four). For
// example, "horizontal , out.log" has only three and is refused.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool vertical = args.value(0) == QStringLiteral("vertical");
    const bool byTime = args.value(0) == QStringLiteral("time");
    if (args.size() < (vertical || byTime ? 3 : 4)) {
        std::fprintf(stderr,
                     "usage: %s vertical|time OUTPUT INPUT... | horizontal SEP OUTPUT INPUT...\n",
                     argv[0]);
        return 2;
    }
    varrowby::JoinRequest request;
    request.direction = vertical ? varrowby::JoinDirection::Vertical
                        : byTime ? varrowby::JoinDirection::ByTime
                                 : varrowby::JoinDirection::Horizontal;
    args.removeFirst();
    // Taking the separator off the front first leaves OUTPUT at the front for the next line. The
    // separator is encoded in the local 8-bit encoding.
    if (!vertical && !byTime) request.separator = args.takeFirst().toLocal8Bit();
    request.outputPath = args.takeFirst();
    // Whatever remains after the output path is the input list, and its size becomes the file
    // count.
    request.fileCount = int(args.size());
    varrowby::PathListHost host(args);
    const auto outcome = varrowby::runJoin(request, host);
    // The host collects failures during the join, and they are printed only afterwards. The exit
    // code is 0 only when the join reports Written.
    for (const QString& failure : host.failures) std::fprintf(stderr, "%s\n", qPrintable(failure));
    return outcome == varrowby::JoinOutcome::Written ? 0 : 1;
}
