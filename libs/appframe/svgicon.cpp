#include "appframe/svgicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace appframe {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& path)
        : path_(path)
        , renderer_(std::make_shared<QSvgRenderer>(path)) {}

    bool IsValid() const { return renderer_->isValid(); }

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
        if (pixels.isEmpty())
            return {};
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // The style's greyed (or highlighted) form of the same drawing.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QStyle* style = QApplication::style())
                pixmap = style->generatedIconPixmap(mode, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("appframe-svg"); }
    bool isNull() override { return !renderer_->isValid(); }

private:
    QString path_;
    std::shared_ptr<QSvgRenderer> renderer_; // shared by the copies a QIcon makes on write
};

} // namespace

QIcon SvgIcon(const QString& path) {
    auto engine = std::make_unique<SvgIconEngine>(path);
    if (!engine->IsValid())
        return {};
    return QIcon(engine.release());
}

} // namespace appframe
