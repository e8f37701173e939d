// Adds every admitted file with one extension under a folder tree, as
// "Add All Log Files In Folder" does, and prints how many there were:
//   varrowby-walk-bench FOLDER EXTENSION
#include "filelist/folder_walk.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

struct NoYield : varrowby::EventYield {
    void processPendingEvents() override {}
};

struct PrintingReporter : varrowby::ErrorReporter {
    void reportError(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s FOLDER EXTENSION\n", argv[0]);
        return 2;
    }
    NoYield events;
    PrintingReporter reporter;
    varrowby::WalkContext context{events, reporter};
    QStringList folders{args[1] + QLatin1Char('/')};
    varrowby::GetSubDirectories2016(folders, true, context);
    const QString pattern = QStringLiteral("*.") + args[2];
    QStringList added;
    for (const QString& entry : folders)
        added << varrowby::admittedFilesInFolder(entry.chopped(1), pattern);
    std::printf("%lld\n", static_cast<long long>(added.size()));
    return 0;
}
