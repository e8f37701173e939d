/*
 * Applies the optional skin: when its style sheet file is there, the window and each given control
 * get the application palette's button colour as a filled background, and the file's text, read as
 * UTF-8, becomes the window's style sheet.
 */
#include "app/skin.h"

#include "platform/files/program_files.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace varrowby {

namespace {

// Auto-fill paints the Window role set here; without it the colour would not show.
void useButtonFace(QWidget& control, const QColor& buttonFace) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, buttonFace);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

}  // namespace

bool ApplySkinIfPresent(const QString& programFolder, QWidget& window,
                        const QList<QWidget*>& buttonFaceControls) {
    const QString path = programFile(programFolder, QStringLiteral("x/o.cjs"));
    if (!QFileInfo(path).isFile()) return false;
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    useButtonFace(window, buttonFace);
    for (QWidget* control : buttonFaceControls) useButtonFace(*control, buttonFace);
    QFile skin(path);
    if (!skin.open(QIODevice::ReadOnly))
        throw RuntimeError(errors::FileAccessError,
                           QStringLiteral("Path/File access error: ") + skin.errorString());
    window.setStyleSheet(QString::fromUtf8(skin.readAll()));
    return true;
}

}  // namespace varrowby
