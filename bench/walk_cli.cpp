// Runs "Add All Log Files In Folder" on a folder tree, with the extension and
// the folder given here instead of typed, into a list shown offscreen, and
// prints how many entries it added:
//   varrowby-walk-bench FOLDER EXTENSION
#include "filelist/add_commands.h"
#include "filelist/file_list_view.h"
#include "platform/qt_shell.h"

#include <QApplication>
#include <QProgressBar>
#include <cstdio>

namespace {

// Answers the command's two questions and prints anything else it shows.
struct ScriptedDialogs : varrowby::Dialogs {
    // inputBox answers with extension and browseForFolder answers with folder; main fills both
    // from the command line.
    QString extension, folder;
    void message(const QString&, const QString& text) override { print(text); }
    // The comma operator prints the question and then answers no.
    bool askYesNo(const QString&, const QString& text) override { return print(text), false; }
    void reportError(const QString& text) override { print(text); }
    // Ignores the title, prompt and default, and always returns the extension given on the command
    // line.
    QString inputBox(const QString&, const QString&, const QString&) override { return extension; }
    // No file picking happens in this run: an empty answer stands for a cancelled choice.
    QString openFiles(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString browseForFolder(QWidget*, const QString&, const QString&) override { return folder; }
    // Every result box is answered with Close.
    ResultAction resultMessage(const QString&, const QString&) override {
        return ResultAction::Close;
    }
    // Declines the time-window question without changing either string.
    bool askTimeWindow(const QString&, const QString&, QString&, QString&) override {
        return false;
    }
    static void print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as one argument, so exactly FOLDER and EXTENSION must follow it.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s FOLDER EXTENSION\n", argv[0]);
        return 2;
    }
    ScriptedDialogs dialogs;
    dialogs.folder = args[1];
    dialogs.extension = args[2];
    varrowby::QtShell shell;
    varrowby::QtEventYield events;
    varrowby::QtMousePosition mouse;
    varrowby::StdRandomDraw random;
    varrowby::QtSettingsStore settings;
    // The last member is left as an empty string.
    const varrowby::Platform platform{dialogs, shell, events, mouse, random, settings, QString()};

    QWidget window;
    window.resize(536, 603);
    auto* view = new varrowby::FileListView(&window);
    view->setGeometry(8, 8, 456, 169);
    window.show();
    // The command reports its progress into this bar, which is laid out as in the real window.
    auto* progress = new QProgressBar(&window);
    progress->setGeometry(8, 569, 520, 27);
    varrowby::PointerSetting pointer(window);
    varrowby::StopRequest stop;
    // The command gets a FileList over the offscreen view, the window as parent for its dialogs,
    // and a stop request that nothing here ever sets.
    varrowby::FileListWindow command{platform,
                                     QStringLiteral("Varrowby"),
                                     varrowby::FileList(*view),
                                     pointer,
                                     *progress,
                                     &window,
                                     stop};
    // Calls the button's command directly instead of clicking, so ScriptedDialogs answers its
    // questions.
    varrowby::PushButton3_Click(command);
    // Lets pending layout and paint finish before the entries are counted.
    QCoreApplication::processEvents();
    // Prints the number of added entries; the exit code is 0 whatever that count is.
    std::printf("%d\n", command.list.count());
    return 0;
}
