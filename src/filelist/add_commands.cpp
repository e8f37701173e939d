/*
 * Gives the file list window its three ways to add files: picking them in an open dialog,
 * searching a chosen folder tree for one extension, and dropping paths onto the list. The folder
 * searches share a WalkContext that polls the window's stop state and shows each folder being
 * listed on the progress bar, at most every 100 ms. Searches run inside a RunningCommand on the
 * window's stop state, and found files are added only when the search was not stopped.
 */
#include "filelist/add_commands.h"

#include "filelist/folder_walk.h"
#include "platform/files/file_exists.h"
#include "platform/files/path_routines.h"
#include "platform/folder_picker.h"
#include "platform/progress_text.h"
#include "platform/remote/remote_name.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>

namespace varrowby {

namespace {

QString tooManyFiles() {
    // The message uses "\r\r" to separate its lines, and this text is also the translation key.
    return QCoreApplication::translate(
        "varrowby::Form1",
        "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button.");
}

QString extensionPrompt() {
    return QCoreApplication::translate(
        "varrowby::Form1",
        "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all "
        "doc files, etc.)");
}

// "Searching: " and the folder being listed, at most every 100 ms; the idle
// text again when the search ends.
class SearchProgress {
  public:
    // The timer stays invalid until the first show(), so the destructor restores the idle text
    // only when a folder was actually shown.
    explicit SearchProgress(QProgressBar& bar) : bar_(bar) {}
    ~SearchProgress() {
        if (shown_.isValid()) bar_.setFormat(idleProgressText());
    }
    void show(const QString& folder) {
        constexpr qint64 kInterval = 100;
        // Folders reached within 100 ms of the last one shown are skipped, not queued.
        if (shown_.isValid() && shown_.elapsed() < kInterval) return;
        shown_.start();
        // Walked folders end in "/", and those below "/" start with "//".
        QString name = CollapseBackslashes(folder);
        // Example: "/var/log/" becomes "/var/log", while "/" alone is kept because it has a single
        // character.
        if (name.size() > 1 && name.endsWith(QLatin1Char('/'))) name.chop(1);
        bar_.setFormat(QCoreApplication::translate("varrowby::Form1", "Searching: ") + name);
    }

  private:
    QProgressBar& bar_;
    QElapsedTimer shown_;
};

// The lambdas hold references to window.stop and progress, so the context must not outlive either
// of them; every caller keeps all three in the same scope.
WalkContext walkContext(FileListWindow& window, SearchProgress& progress) {
    return WalkContext{window.platform.events, window.platform.dialogs,
                       [&stop = window.stop] { return stop.stopped(); },
                       [&progress](const QString& folder) { progress.show(folder); }};
}

}  // namespace

// Examples: " *.txt " gives "txt", ".log" gives "log", and "*" is kept, so the search pattern
// becomes "*.*".
QString extensionForPattern(const QString& answer) {
    QString extension = answer.trimmed();
    if (extension == QStringLiteral("*")) return extension;
    if (extension.startsWith(QLatin1Char('*'))) extension.remove(0, 1);
    if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
    return extension;
}

void PushButton1_Click(FileListWindow& window) {
    Dialogs& dialogs = window.platform.dialogs;
    ErrorTrap trap(dialogs, kFormModule + QStringLiteral("PushButton1_Click"));
    ProgramSettings settings(window.platform.settings);
    QString chosen;
    try {
        // Where files were last picked from; the first time, where the dialog opens by itself.
        const QString startFolder = settings.get(settings::kOpenFilesFolder, QString());
        chosen = dialogs.openFiles(
            window.owner,
            QCoreApplication::translate("varrowby::Form1",
                                        "Add File(s) - Hold Ctrl to select multiple files"),
            QCoreApplication::translate("varrowby::Form1", "Log Files (*.log);;All Files (*)"),
            startFolder);
    } catch (const RuntimeError& error) {
        // A selection too long for the dialog's result gets the hint to use Add All, and the click
        // ends there.
        if (error.number() == errors::OpenFileResultTooLong) {
            dialogs.message(window.applicationTitle, tooManyFiles());
            return;
        }
        trap.report(error.description(), 112);
    }
    if (chosen.isEmpty()) return;
    // The result is split at NUL. One part is a single full path; more parts are a folder followed
    // by names in it, e.g. "/logs", "a.log", "b.log".
    const QStringList parts = chosen.split(QChar(0));
    // The folder remembered for next time is the single file's folder, or the second part's folder
    // when the first part is empty, or else the first part itself.
    const QString pickedFrom = parts.size() == 1         ? QFileInfo(parts.front()).absolutePath()
                               : parts.front().isEmpty() ? QFileInfo(parts[1]).absolutePath()
                                                         : parts.front();
    trap.step(120, [&] { settings.save(settings::kOpenFilesFolder, pickedFrom); });
    if (parts.size() == 1) {
        trap.step(122, [&] { window.list.AddFileToList(parts.front()); });
        return;
    }
    const QString& folder = parts.front();  // empty when the files have no folder in common
    // Each name is joined to the folder with '/' and its backslashes are collapsed. With no common
    // folder, each part is taken as a full path.
    for (qsizetype k = 1; k < parts.size(); ++k)
        trap.step(140, [&] {
            window.list.AddFileToList(
                folder.isEmpty() ? parts[k]
                                 : CollapseBackslashes(folder + QLatin1Char('/') + parts[k]));
        });
}

void PushButton3_Click(FileListWindow& window) {
    Dialogs& dialogs = window.platform.dialogs;
    ProgramSettings settings(window.platform.settings);
    ErrorTrap trap(dialogs, kFormModule + QStringLiteral("PushButton3_Click"));

    QString extension;
    trap.step(100, [&] {
        extension = dialogs.inputBox(extensionPrompt(), window.applicationTitle,
                                     settings.get(settings::kExtension, QStringLiteral("log")));
    });
    // Cancelling, or an answer of blanks only, ends the command before anything is saved.
    if (extension.trimmed().isEmpty()) return;  // blanks alone name no extension
    trap.step(104, [&] { settings.save(settings::kExtension, extension); });
    QString folder;
    trap.step(106, [&] {
        folder =
            BrowseForFolder(dialogs, window.owner,
                            QCoreApplication::translate("varrowby::Form1", "Please select folder:"),
                            settings.get(settings::kLastFolder, QString()));
    });
    if (folder.isEmpty()) return;
    trap.step(334, [&] { settings.save(settings::kLastFolder, folder); });

    // Clears an earlier Escape so the new search is not stopped at once.
    window.stop.escape = false;
    RunningCommand running(window.stop, LongCommand::Search);
    trap.step(114, [&] { window.pointer.set(PointerSetting::Hourglass); });
    const QString pattern = QStringLiteral("*.") + extensionForPattern(extension);
    QStringList found;
    {
        SearchProgress progress(window.progress);
        WalkContext context = walkContext(window, progress);
        // The trailing '/' matches the form in which walked folders are named.
        QStringList folders{folder + QLatin1Char('/')};
        trap.step(118, [&] { GetSubDirectories2016(folders, true, context); });
        trap.step(124, [&] { found = admittedFilesInFolders(folders, pattern, context); });
    }
    // A closing window is left without touching its list or its pointer.
    if (window.stop.closing) return;
    const bool stopped = window.stop.escape;
    // A stopped search adds nothing, not even the files found before the stop.
    if (!stopped) trap.step(128, [&] { window.list.AddFilesToList(found); });
    trap.step(138, [&] { window.pointer.set(PointerSetting::Default); });
    running.finish(stopped);
    // The "none found" message appears only when the search ran to the end and matched nothing.
    if (!stopped && found.isEmpty())
        dialogs.message(
            window.applicationTitle,
            QCoreApplication::translate("varrowby::Form1", "No %1 files were found in %2.")
                .arg(pattern, folder));
}

// Dropped files are added as they are, and dropped folders are searched with "*.*" under the same
// throttled progress text as PushButton3_Click.
void dropFilesOnList(FileListWindow& window, const QStringList& paths) {
    window.stop.escape = false;
    RunningCommand running(window.stop, LongCommand::Search);
    SearchProgress progress(window.progress);
    WalkContext context = walkContext(window, progress);
    QStringList found;
    for (const QString& path : paths) {
        // A stop between paths leaves without adding anything found so far.
        if (window.stop.stopped()) return;
        // Remote names are added as given, without any local existence check.
        if (remoteNameOf(QFile::encodeName(path))) {  // handed as HOST:PATH
            found << path;
            continue;
        }
        if (!FileExists(path)) continue;  // gone since it was picked up
        if (!IsDirectory(path)) {
            found << path;
            continue;
        }
        QStringList folders{path + QLatin1Char('/')};
        GetSubDirectories2016(folders, true, context);
        found += admittedFilesInFolders(folders, QStringLiteral("*.*"), context);
    }
    // The stop is checked again, because the last folder walk may have been stopped.
    if (!window.stop.stopped()) window.list.AddFilesToList(found);
}

}  // namespace varrowby
