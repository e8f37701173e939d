#include "app/picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace varrowby {

PictureButton::PictureButton(const QPixmap& picture, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture) {}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = rect().adjusted(3, 6, -3, -4);
    const QRect pictureArea(area.center().x() - picture_.width() / 2, area.top(), picture_.width(),
                            picture_.height());
    painter.drawPixmap(pictureArea, picture_);
    const QRect textArea(area.left(), pictureArea.bottom() + 2, area.width(),
                         area.bottom() - pictureArea.bottom() - 2);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

}  // namespace varrowby
