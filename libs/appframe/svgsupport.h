#pragma once
// What the program's icons ask of the SVG renderer. The renderer lives in a library of its own
// (libappframesvg.so, see ondemand.h) that links Qt's SVG module; the icons the program shows at
// start-up are drawn from pixmaps rendered when it was built, so the module is loaded only for a
// size that has none (a display of another scale) and for printing.

#include <QImage>
#include <QString>

class QPainter;
class QRectF;

namespace appframe {

class SvgSupport {
public:
    // Whether the file (or resource) is a readable SVG drawing.
    virtual bool IsValid(const QString& path) = 0;
    // The drawing at this many device pixels, as DrawSvg (svgdrawing.h) draws it; a null image
    // when the file is no readable SVG.
    virtual QImage Draw(const QString& path, const QSize& pixels) = 0;
    // Draws it into target as shapes (on a page: as sharp as the page); false when unreadable.
    virtual bool Paint(const QString& path, QPainter& painter, const QRectF& target) = 0;

protected:
    ~SvgSupport() = default;
};

} // namespace appframe

// The library's one entry point.
extern "C" appframe::SvgSupport* appframe_svg_support();
