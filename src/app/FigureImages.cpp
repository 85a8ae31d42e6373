/*
 * Rasterises the SVG of a worked solution's figures and registers the pictures with a rich-text
 * document.
 */
#include "app/FigureImages.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include "worked/Renderers.h"

namespace tavrix {

QImage FigureImage(const worked::Figure& figure, qreal scale) {
    QSvgRenderer renderer(QByteArray::fromStdString(worked::FigureSvg(figure)));
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    // At least 1 by 1, as QPainter cannot paint on an empty image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Set after painting, so that drawing uses raw pixels: at scale 2, 600 pixels across are shown
    // as 300.
    image.setDevicePixelRatio(scale);
    return image;
}

void AddFigureImages(QTextDocument& document, const worked::Solution& solution) {
    // Counts figures only, so the first is 1 whatever items precede it.
    int index = 0;
    for (const worked::Item& item : solution.Items)
        if (const auto* figure = std::get_if<worked::Figure>(&item))
            document.addResource(QTextDocument::ImageResource,
                                 QUrl(QString::fromStdString(worked::FigureResourceName(++index))),
                                 FigureImage(*figure, 2));
}

} // namespace tavrix
