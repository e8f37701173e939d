/*
 * Picks an output folder, saves it to the settings and shows it in the folder box with exactly one
 * final slash. Each of these steps runs under its own trap line.
 */
#include "join/window/output_folder.h"

#include <QCoreApplication>

#include "platform/folder_picker.h"

#include <QLineEdit>

namespace varrowby {

void PushButton8_Click(Dialogs& dialogs, ProgramSettings& settings, QWidget* owner,
                       QLineEdit& outputFolder) {
    ErrorTrap trap(dialogs, kFormModule + QStringLiteral("PushButton8_Click"));
    QString folder;
    trap.step(100, [&] {
        folder = BrowseForFolder(
            dialogs, owner, QCoreApplication::translate("varrowby::Form1", "Save To This Folder"),
            QString());
    });
    // An empty answer means the chooser was cancelled, so nothing is saved or changed.
    if (folder.isEmpty()) return;
    trap.step(104, [&] { settings.save(settings::kLastFolderDot, folder); });
    if (!folder.endsWith(QLatin1Char('/')))
        trap.step(106, [&] { outputFolder.setText(folder + QLatin1Char('/')); });
    else
        trap.step(108, [&] { outputFolder.setText(folder); });
}

}  // namespace varrowby
