#pragma once

#include "platform/event_yield.h"
#include "platform/settings_store.h"

#include <QStringList>

namespace varrowby {

// The sample files shipped in the "Samples" folder beside the program.
QString sampleFolder(const QString& programFolder);

// Records the sample files found now, scrambled, under "Snapshot" (the empty
// text when there are none).
void BuildSampleList(const QString& programFolder, ProgramSettings& settings, EventYield& events);

// The recorded sample paths ("Snapshot" unscrambled and split at "|").
QStringList recordedSamplePaths(ProgramSettings& settings, EventYield& events);

}  // namespace varrowby
