#include "filelist/add_commands.h"

#include "platform/folder_picker.h"
#include "filelist/folder_walk.h"
#include "platform/path_routines.h"
#include "platform/file_exists.h"

namespace varrowby {

namespace {

const QString kTooManyFiles = QStringLiteral(
    "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button.");
const QString kExtensionPrompt = QStringLiteral(
    "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all doc "
    "files, etc.)");

WalkContext walkContext(FileListWindow& window) {
    return WalkContext{window.platform.events, window.platform.dialogs, window.closing};
}

}  // namespace

void PushButton1_Click(FileListWindow& window) {
    Dialogs& dialogs = window.platform.dialogs;
    ErrorTrap trap(dialogs, kFormModule + QStringLiteral("PushButton1_Click"));
    QString chosen;
    try {
        chosen = dialogs.openFiles(
            window.owner, QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"),
            QStringLiteral("Log Files (*.log)"));
    } catch (const RuntimeError& error) {
        if (error.number() == errors::OpenFileResultTooLong) {
            dialogs.message(window.applicationTitle, kTooManyFiles);
            return;
        }
        trap.report(error.description(), 112);
    }
    if (chosen.isEmpty()) return;
    const QStringList parts = chosen.split(QChar(0));
    if (parts.size() == 1) {
        trap.step(122, [&] { window.list.AddFileToList(parts.front()); });
        return;
    }
    const QString& folder = parts.front();
    for (qsizetype k = 1; k < parts.size(); ++k)
        trap.step(140, [&] {
            window.list.AddFileToList(CollapseBackslashes(folder + QLatin1Char('/') + parts[k]));
        });
}

void PushButton3_Click(FileListWindow& window) {
    Dialogs& dialogs = window.platform.dialogs;
    ProgramSettings settings(window.platform.settings);
    ErrorTrap trap(dialogs, kFormModule + QStringLiteral("PushButton3_Click"));

    QString extension;
    trap.step(100, [&] {
        extension = dialogs.inputBox(kExtensionPrompt, window.applicationTitle,
                                     settings.get(settings::kExtension, QStringLiteral("log")));
    });
    if (extension.isEmpty()) return;
    trap.step(104, [&] { settings.save(settings::kExtension, extension); });
    QString folder;
    trap.step(106, [&] {
        folder = BrowseForFolder(dialogs, window.owner, QStringLiteral("Please select folder:"),
                                 settings.get(settings::kLastFolder, QString()));
    });
    if (folder.isEmpty()) return;
    trap.step(334, [&] { settings.save(settings::kLastFolder, folder); });

    trap.step(114, [&] { window.pointer.set(PointerSetting::Hourglass); });
    QStringList folders{folder + QLatin1Char('/')};
    WalkContext context = walkContext(window);
    trap.step(118, [&] { GetSubDirectories2016(folders, true, context); });
    const QString pattern = QStringLiteral("*.") + extension;
    for (const QString& entry : folders) {
        if (window.closing()) return;
        QStringList paths;
        trap.step(124, [&] { paths = admittedFilesInFolder(entry.chopped(1), pattern); });
        trap.step(128, [&] { window.list.AddFilesToList(paths); });
    }
    trap.step(138, [&] { window.pointer.set(PointerSetting::Default); });
}

void dropFilesOnList(FileListWindow& window, const QStringList& paths) {
    WalkContext context = walkContext(window);
    for (const QString& path : paths) {
        if (window.closing()) return;
        if (!FileExists(path)) continue;  // gone since it was picked up
        if (!IsDirectory(path)) {
            window.list.AddFileToList(path);
            continue;
        }
        QStringList folders{path + QLatin1Char('/')};
        GetSubDirectories2016(folders, true, context);
        for (const QString& folder : folders)
            window.list.AddFilesToList(
                admittedFilesInFolder(folder.chopped(1), QStringLiteral("*.*")));
    }
}

}  // namespace varrowby
