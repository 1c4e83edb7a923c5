#pragma once
// How an SVG drawing becomes an icon's pixels: antialiased on a transparent premultiplied image.
// The program draws its icons this way when they are shown at a size without a pixmap of its
// own, and the build draws the program's pixmaps the same way (appframe_svg_pixmaps), so that
// both give the same pixels.

#include <QImage>

class QSvgRenderer;

namespace appframe {

QImage DrawSvg(QSvgRenderer& renderer, const QSize& pixels);

} // namespace appframe
