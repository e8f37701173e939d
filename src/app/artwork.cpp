#include "app/artwork.h"

#include <QPainter>
#include <QPolygonF>

// The icons live in a static library: nothing else would keep them linked in.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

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
    // The picture the desktop shows for the installed program (data/icons).
    initIconResources();
    QIcon icon;
    for (const char* size : {"48", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    return icon;
}

}  // namespace varrowby
