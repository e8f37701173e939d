// Runs the join engine on files named on the command line, for the benchmarks:
//   varrowby-join-bench vertical OUTPUT INPUT...
//   varrowby-join-bench horizontal SEPARATOR OUTPUT INPUT...
//   varrowby-join-bench time OUTPUT INPUT...
#include "join/join_engine.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

struct ArgumentCallbacks : varrowby::JoinCallbacks {
    QStringList inputs;
    QByteArray separatorText;
    std::optional<QString> beginFile(int index) override { return inputs.value(index - 1); }
    QByteArray separator() override { return separatorText; }
    bool cancelled() override { return false; }
    void failed(int step, const QString& reason, const QString& path) override {
        std::fprintf(stderr, "step %d: %s: %s\n", step, qPrintable(path), qPrintable(reason));
    }
};

}  // namespace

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
    ArgumentCallbacks callbacks;
    args.removeFirst();
    if (!vertical && !byTime) callbacks.separatorText = args.takeFirst().toLocal8Bit();
    const QString output = args.takeFirst();
    callbacks.inputs = args;
    const int count = int(callbacks.inputs.size());
    using varrowby::JoinIntoFile;
    const JoinIntoFile join = vertical ? static_cast<JoinIntoFile>(varrowby::joinVertically)
                              : byTime ? static_cast<JoinIntoFile>(varrowby::mergeByTime)
                                       : static_cast<JoinIntoFile>(varrowby::joinHorizontally);
    const auto outcome = join(count, output, callbacks);
    return outcome == varrowby::JoinOutcome::Written ? 0 : 1;
}
