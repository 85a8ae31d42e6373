// Drawing the SVG resources into pixmaps with the SVG renderer itself, so the
// pictures need no image plugin at run time.
#include "app/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavrix {

QPixmap SvgPixmap(const QString& path, int size, qreal pixelRatio) {
    const int pixels = qRound(size * pixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

QIcon SvgIcon(const QString& path) {
    QIcon icon;
    icon.addPixmap(SvgPixmap(path, 32));
    icon.addPixmap(SvgPixmap(path, 64));
    return icon;
}

} // namespace tavrix
