/*
 * Records the files found in the Samples folder and reads them back. The full paths are joined
 * with '|', converted to local-encoded bytes, scrambled, and saved as Latin-1 text under
 * settings::kSnapshot. recordedSamplePaths undoes the same steps in reverse order.
 */
#include "samples/sample_list.h"

#include "filelist/folder_walk.h"
#include "platform/files/program_files.h"
#include "samples/scramble.h"

namespace varrowby {

QString sampleFolder(const QString& programFolder) {
    return programFile(programFolder, QStringLiteral("Samples"));
}

void BuildSampleList(const QString& programFolder, ProgramSettings& settings, EventYield& events) {
    const QString folder = sampleFolder(programFolder);
    QStringList paths;
    for (const QString& name : GetFilesInFolder(folder, QStringLiteral("*.*")))
        paths << folder + QLatin1Char('/') + name;
    const QByteArray plain = paths.join(QLatin1Char('|')).toLocal8Bit();
    // Each scrambled byte is kept as the character of the same code.
    settings.save(settings::kSnapshot,
                  QString::fromLatin1(ScrambleText(plain, kSampleListKey, events)));
}

QStringList recordedSamplePaths(ProgramSettings& settings, EventYield& events) {
    // Latin-1 maps each character back to exactly one byte, so the scrambled bytes come back
    // unchanged.
    const QByteArray stored = settings.get(settings::kSnapshot, false).toLatin1();
    const QString plain = QString::fromLocal8Bit(UnscrambleText(stored, kSampleListKey, events));
    // Empty parts are skipped, so an empty record gives an empty list rather than one empty path.
    return plain.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

}  // namespace varrowby
