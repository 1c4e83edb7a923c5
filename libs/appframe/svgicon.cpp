#include "appframe/svgicon.h"

#include "appframe/ondemand.h"
#include "appframe/svgsupport.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace appframe {

namespace {

// The size every set of rendered pixmaps holds.
constexpr int kRenderedSize = 32;

// What the copies of one icon share: the file, whether it can be drawn, and each size and mode
// drawn so far.
struct SvgSource {
    explicit SvgSource(QString file)
        : path(std::move(file))
        , stem(path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? path.chopped(4) : path) {}

    QString RenderedName(int size) const {
        return stem + QLatin1Char('-') + QString::number(size) + QStringLiteral(".argb");
    }

    bool IsNull() {
        if (!valid) {
            SvgSupport* svg = nullptr;
            valid = QFile::exists(RenderedName(kRenderedSize)) ||
                    ((svg = OnDemandSvgSupport()) && svg->IsValid(path));
        }
        return !*valid;
    }

    // The drawing at this many device pixels: the rendered pixels of that size, else drawn now.
    QImage Draw(const QSize& pixels) {
        if (pixels.width() == pixels.height()) {
            QFile file(RenderedName(pixels.width()));
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray data = file.readAll();
                const qsizetype rowBytes = qsizetype{pixels.width()} * 4;
                if (data.size() == rowBytes * pixels.height())
                    return QImage(reinterpret_cast<const uchar*>(data.constData()), pixels.width(),
                                  pixels.height(), rowBytes, QImage::Format_ARGB32_Premultiplied)
                        .copy();
            }
        }
        SvgSupport* svg = OnDemandSvgSupport();
        return svg ? svg->Draw(path, pixels) : QImage();
    }

    QString path;
    QString stem;
    std::optional<bool> valid;
    std::map<std::tuple<int, int, int>, QPixmap> pixmaps;
};

// A printer's page or a PDF writer's.
bool IsPage(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return (painter.device() && painter.device()->devType() == QInternal::Printer) ||
           (engine && engine->type() == QPaintEngine::Pdf);
}

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : source_(std::make_shared<SvgSource>(std::move(path))) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("appframe-svg"); }
    bool isNull() override { return source_->IsNull(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // On a page the drawing goes as shapes, as sharp as the printer prints.
        if (IsPage(*painter) && mode == QIcon::Normal) {
            if (SvgSupport* svg = OnDemandSvgSupport(); svg && svg->Paint(source_->path, *painter, rect))
                return;
        }
        // Device pixels per unit of the rectangle: the device's own ratio (a scaled display), or
        // the painter's scale where it is larger (a widget drawn into a larger image).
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
        const auto key = std::make_tuple(pixels.width(), pixels.height(), static_cast<int>(mode));
        if (const auto found = source_->pixmaps.find(key); found != source_->pixmaps.end()) {
            QPixmap pixmap = found->second;
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
        QImage image = source_->Draw(pixels);
        if (image.isNull())
            return {};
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
