// The SVG renderer of libappframesvg.so: one renderer per file, made when the file is first drawn.
#include "appframe/svgdrawing.h"
#include "appframe/svgsupport.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace appframe {

namespace {

class PlatformSvgSupport final : public SvgSupport {
public:
    bool IsValid(const QString& path) override { return Renderer(path).isValid(); }

    QImage Draw(const QString& path, const QSize& pixels) override {
        QSvgRenderer& renderer = Renderer(path);
        // QSize::isEmpty holds when either side is zero or less, so a size of 0 by 16 gives a null
        // image without drawing.
        if (!renderer.isValid() || pixels.isEmpty())
            return {};
        return DrawSvg(renderer, pixels);
    }

    bool Paint(const QString& path, QPainter& painter, const QRectF& target) override {
        QSvgRenderer& renderer = Renderer(path);
        if (!renderer.isValid())
            return false;
        renderer.render(&painter, target);
        return true;
    }

private:
    // Finds the path's renderer, or loads the file now. operator[] puts a null pointer under a new
    // path, which the check then fills. A file that failed to load keeps its invalid renderer and
    // is not read again, and a later change to a file goes unseen.
    QSvgRenderer& Renderer(const QString& path) {
        std::unique_ptr<QSvgRenderer>& renderer = renderers_[path];
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(path);
        return *renderer;
    }

    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
};

} // namespace

} // namespace appframe

extern "C" Q_DECL_EXPORT appframe::SvgSupport* appframe_svg_support() {
    static appframe::PlatformSvgSupport support;
    return &support;
}
