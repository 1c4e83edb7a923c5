/*
 * Applies the layout's green keying to whole pictures, row by row, on a converted copy, so the
 * caller's image stays as it was.
 */
#include "media/greenkey.h"

#include "layout/puregreen.h"

#include <span>

namespace tour::media {

namespace {

// Reads a row as 32-bit pixels, so the image must already be in a 32-bit format; both callers
// convert first.
std::span<Argb> Line(QImage& image, int y) {
    return {reinterpret_cast<Argb*>(image.scanLine(y)), size_t(image.width())};
}

} // namespace

QImage KeyOnGreen(const QImage& argb, const QColor& backdrop) {
    QImage keyed = argb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y)
        KeyRow(Line(keyed, y), Line(keyed, y), backdrop.rgb());
    return keyed.convertToFormat(QImage::Format_RGB32);
}

QImage WithoutPureGreen(const QImage& image) {
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (Argb& pixel : Line(opaque, y))
            pixel = NotPureGreen(pixel);
    return opaque;
}

} // namespace tour::media
