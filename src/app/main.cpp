#include "app/form1.h"
#include "cli/command_line.h"
#include "platform/process_limits.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // With arguments the program joins without a window (and without a display).
    if (argc > 1) return varrowby::runCommandLine(argc, argv);
    varrowby::ignoreFileSizeSignal();
    varrowby::raiseOpenFileLimit();
    QApplication app(argc, argv);
    varrowby::QtDialogs dialogs;
    varrowby::QtShell shell;
    varrowby::QtEventYield events;
    varrowby::QtMousePosition mouse;
    varrowby::StdRandomDraw random;
    varrowby::QtSettingsStore settings;
    const varrowby::Platform platform{
        dialogs, shell, events, mouse, random, settings, QCoreApplication::applicationDirPath()};
    varrowby::Form1 window(platform);
    window.show();
    return app.exec();
}
