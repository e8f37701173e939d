#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace varrowby {

// The optional skin: a Qt style sheet in "x/o.cjs" beside the program. When the
// file is there, the window and the given controls (frames and option buttons)
// take the system's button colour and the style sheet is applied to the window.
// Returns false when there is no skin; a skin that cannot be read raises.
bool ApplySkinIfPresent(const QString& programFolder, QWidget& window,
                        const QList<QWidget*>& buttonFaceControls);

}  // namespace varrowby
