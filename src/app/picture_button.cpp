/*
 * Draws a push button with its picture at the top and its caption wrapped below it. paintEvent has
 * the style draw the bare button face, then paints the picture into pictureArea and the caption
 * into captionArea. The caption uses captionFont, which shrinks the button's font in half-point
 * steps until the wrapped caption fits or the size is no longer above 7 points. Starting from
 * 11.25 points, the last size it can reach is 6.75. The pen uses the Active or Disabled
 * button-text colour, so a disabled button's caption looks disabled.
 */
#include "app/picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace varrowby {

PictureButton::PictureButton(const QPixmap& picture, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture) {}

QRect PictureButton::pictureArea() const {
    // Inset by 3 pixels on each side, 6 at the top and 4 at the bottom; the picture is centred
    // across that inset area and touches its top.
    const QRect area = rect().adjusted(3, 6, -3, -4);
    return {area.center().x() - picture_.width() / 2, area.top(), picture_.width(),
            picture_.height()};
}

QRect PictureButton::captionArea() const {
    const QRect area = rect().adjusted(3, 6, -3, -4);
    // The caption starts 2 pixels below the picture and takes the rest of the inset area down to
    // its bottom.
    const int top = pictureArea().bottom() + 2;
    return {area.left(), top, area.width(), area.bottom() - top};
}

QFont PictureButton::captionFont() const {
    QFont caption = font();
    const QRect area = captionArea();
    constexpr qreal kSmallest = 7;
    while (caption.pointSizeF() > kSmallest) {
        const QRect needed = QFontMetrics(caption).boundingRect(area, kCaptionFlags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        caption.setPointSizeF(caption.pointSizeF() - 0.5);
    }
    return caption;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clearing the text and icon leaves the style to draw only the button face; the picture and
    // caption are then drawn over it.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    painter.drawPixmap(pictureArea(), picture_);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(captionFont());
    painter.drawText(captionArea(), kCaptionFlags, text());
}

}  // namespace varrowby
