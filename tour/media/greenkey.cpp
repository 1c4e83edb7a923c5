#include "greenkey.h"

#include "mediapalette.h"

namespace tour::media {

namespace {

// Shade used in place of pure green inside a picture; close enough that nobody can tell.
constexpr QRgb kNearGreen = 0xff00f800;

QRgb NotGreen(QRgb pixel) {
    return (pixel | 0xff000000) == kTransparentGreen ? kNearGreen : pixel | 0xff000000;
}

} // namespace

QImage KeyOnGreen(const QImage& argb, const QColor& backdrop) {
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage keyed(source.size(), QImage::Format_RGB32);
    const int br = backdrop.red(), bg = backdrop.green(), bb = backdrop.blue();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 128) {
                out[x] = kTransparentGreen;
                continue;
            }
            const auto mix = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
            out[x] = NotGreen(qRgb(mix(qRed(in[x]), br), mix(qGreen(in[x]), bg), mix(qBlue(in[x]), bb)));
        }
    }
    return keyed;
}

QImage WithoutPureGreen(const QImage& image) {
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] = NotGreen(line[x]);
    }
    return opaque;
}

} // namespace tour::media
