#include "appframe/svgicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace appframe {

namespace {

// What the copies of one icon share: the file, its renderer once it is first needed, and each
// size and mode drawn so far.
struct SvgSource {
    explicit SvgSource(QString file)
        : path(std::move(file)) {}

    QSvgRenderer& Renderer() {
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(path);
        return *renderer;
    }

    QString path;
    std::unique_ptr<QSvgRenderer> renderer;
    std::map<std::tuple<int, int, int>, QPixmap> pixmaps;
};

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : source_(std::make_shared<SvgSource>(std::move(path))) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("appframe-svg"); }
    bool isNull() override { return !source_->Renderer().isValid(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Device pixels per unit of the rectangle: the device's own ratio (a scaled display), or
        // the painter's scale where it is larger (a widget drawn into a larger image, a page).
        const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const qreal painterScale = std::sqrt(std::abs(painter->deviceTransform().determinant()));
        const qreal ratio = std::clamp(std::max(deviceRatio, painterScale), 1.0, 16.0);
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state, ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // As QIcon asks for it: size in device pixels, for a display of this scale.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QSvgRenderer& renderer = source_->Renderer();
        if (pixels.isEmpty() || !renderer.isValid())
            return {};
        const auto key = std::make_tuple(pixels.width(), pixels.height(), static_cast<int>(mode));
        if (const auto found = source_->pixmaps.find(key); found != source_->pixmaps.end()) {
            QPixmap pixmap = found->second;
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // The style's greyed (or highlighted) form of the same drawing.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QStyle* style = QApplication::style())
                pixmap = style->generatedIconPixmap(mode, pixmap, &option);
        }
        source_->pixmaps.emplace(key, pixmap);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

private:
    std::shared_ptr<SvgSource> source_;
};

} // namespace

// The file is not read here: a worksheet opens faster when its icons are read as they are first
// drawn. A missing or broken file still gives an icon whose isNull() is true.
QIcon SvgIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path));
}

} // namespace appframe
