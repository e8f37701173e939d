/*
 * Applies the numeric pointer setting to the window's cursor and loads cursor pictures from image
 * files. set() stores the value first, so value() and isBusy() report even numbers it does not
 * recognise.
 */
#include "platform/pointer_setting.h"

#include <QPixmap>
#include <QWidget>

namespace varrowby {

void PointerSetting::set(int value) {
    value_ = value;
    switch (value) {
        case Hourglass:
            window_.setCursor(Qt::WaitCursor);
            break;
        case Custom:
            // With no picture loaded, the custom setting falls back to the pointing hand.
            window_.setCursor(custom_.value_or(QCursor(Qt::PointingHandCursor)));
            break;
        default:
            window_.unsetCursor();
            break;
    }
}

std::optional<QCursor> loadCursorFile(const QString& path) {
    QPixmap picture;
    if (!picture.load(path)) return std::nullopt;
    return QCursor(picture);
}

}  // namespace varrowby
