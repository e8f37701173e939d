#include "app/form1.h"
#include "app/translations.h"
#include "cli/command_line.h"
#include "platform/process_limits.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_shell.h"
#include "platform/signals/quit_signals.h"
#include "platform/signals/signal_policy.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

// Whether a window can be shown at all: a display, or a Qt platform named.
bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // With arguments the program joins without a window (and without a display).
    // "--window FILE..." opens the window with those files; other arguments join
    // without a window (and without a display).
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (argc > 1 && !window) return varrowby::runCommandLine(argc, argv);
    if (!haveDisplay()) {
        std::fputs(
            "varrowby: no display to open the window on; to join without a window, name "
            "the files: varrowby --join=vertical FILE...\n",
            stderr);
        return 2;
    }
    varrowby::ignoreBrokenPipeAndFileSizeSignals();
    varrowby::raiseOpenFileLimit();
    // Qt reads only the program's name: the arguments are files, whatever they
    // look like ("-reverse" and "-style" are names here, not Qt's options).
    int qtArgumentCount = 1;
    QApplication app(qtArgumentCount, argv);
    const varrowby::Translations translations;
    varrowby::QtDialogs dialogs;
    varrowby::QtShell shell;
    varrowby::QtEventYield events;
    varrowby::QtMousePosition mouse;
    varrowby::StdRandomDraw random;
    varrowby::QtSettingsStore settings;
    const varrowby::Platform platform{
        dialogs, shell, events, mouse, random, settings, QCoreApplication::applicationDirPath()};
    varrowby::Form1 form(platform);
    form.show();
    QList<QByteArray> handed;
    for (int i = 2; i < argc; ++i) handed << QByteArray(argv[i]);
    if (!handed.isEmpty()) form.addHandedFiles(varrowby::readHandedFiles(handed));
    // An ending signal stops a join as Escape does and closes the window.
    const varrowby::QuitSignals quitSignals([&form] { form.close(); });
    return app.exec();
}
