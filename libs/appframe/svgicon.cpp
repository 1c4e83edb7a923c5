#include "appframe/svgicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>

namespace appframe {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }
    QString key() const override { return QStringLiteral("appframe-svg"); }
    bool isNull() override { return !Renderer().isValid(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels already: QIcon asks for the size it shows times scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        const QSize pixels = size;
        if (pixels.isEmpty() || !Renderer().isValid())
            return {};
        const auto key = std::make_tuple(pixels.width(), pixels.height(), static_cast<int>(mode));
        if (const auto it = pixmaps_.find(key); it != pixmaps_.end())
            return it->second;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            // The drawing keeps its proportions, centred in the square it is given.
            QSizeF drawn = Renderer().defaultSize().scaled(pixels, Qt::KeepAspectRatio);
            if (drawn.isEmpty())
                drawn = pixels;
            const QPointF origin((pixels.width() - drawn.width()) / 2,
                                 (pixels.height() - drawn.height()) / 2);
            Renderer().render(&painter, QRectF(origin, drawn));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal && qApp && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        Q_UNUSED(state);
        pixmaps_.emplace(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
    QSvgRenderer& Renderer() {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::tuple<int, int, int>, QPixmap> pixmaps_;
};

} // namespace

QIcon SvgIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path));
}

} // namespace appframe
