#include "app/artwork.h"

#include <QPainter>
#include <QPolygonF>

namespace varrowby {

QPixmap arrowPicture(bool pointingUp) {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow({{16, 2}, {30, 16}, {21, 16}, {21, 30}, {11, 30}, {11, 16}, {2, 16}});
    if (!pointingUp) arrow = QTransform(1, 0, 0, -1, 0, 32).map(arrow);
    painter.setPen(QPen(QColor(0x3a, 0x8e, 0xc8), 1.5));
    painter.setBrush(QColor(0x9c, 0xd4, 0xf7));
    painter.drawPolygon(arrow);
    return picture;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        // Two pages flowing into a third: files joined into one.
        painter.setPen(QPen(QColor(0x2b, 0x5d, 0x8a), 2));
        painter.setBrush(QColor(0xe8, 0xf4, 0xfd));
        painter.drawRect(4, 4, 22, 28);
        painter.drawRect(38, 4, 22, 28);
        painter.setBrush(QColor(0x9c, 0xd4, 0xf7));
        painter.drawRect(16, 36, 32, 24);
        painter.setPen(QPen(QColor(0x2b, 0x5d, 0x8a), 3));
        painter.drawLine(15, 33, 26, 40);
        painter.drawLine(49, 33, 38, 40);
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace varrowby
