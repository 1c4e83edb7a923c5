/*
 * Renders an SVG drawing stretched over the whole of a new image.
 */
#include "appframe/svgdrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace appframe {

QImage DrawSvg(QSvgRenderer& renderer, const QSize& pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

} // namespace appframe
