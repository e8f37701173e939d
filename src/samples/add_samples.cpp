/*
 * Loads the sample files into the file list. The recorded sample paths are read back from
 * settings, and each path that still exists and is not yet listed is added. The user is then asked
 * whether to open the Samples folder. The click handler runs all of this through ErrorTrap as step
 * 100.
 */
#include "samples/add_samples.h"

#include "platform/files/file_exists.h"
#include "samples/sample_list.h"

#include <QCoreApplication>

namespace varrowby {

namespace {

QString openSampleFolderQuestion() {
    return QCoreApplication::translate(
        "varrowby::Form1",
        "Would you like this software to open the folder where these sample files are stored (so "
        "that you can view them before working with them)?");
}

void AddSampleFilesToList(const Platform& platform, const QString& applicationTitle,
                          FileList& list) {
    ProgramSettings settings(platform.settings);
    for (const QString& path : recordedSamplePaths(settings, platform.events))
        if (FileExists(path) && !list.IsFileInList(path)) list.AddFileToList(path);
    if (platform.dialogs.askYesNo(applicationTitle, openSampleFolderQuestion()))
        platform.shell.openFolder(sampleFolder(platform.programFolder) + QLatin1Char('/'));
}

}  // namespace

void PushButton7_Click(const Platform& platform, const QString& applicationTitle, FileList& list) {
    ErrorTrap(platform.dialogs, kFormModule + QStringLiteral("PushButton7_Click")).step(100, [&] {
        AddSampleFilesToList(platform, applicationTitle, list);
    });
}

}  // namespace varrowby
