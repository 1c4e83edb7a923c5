#include "screenlayout.h"

namespace tour::media {

namespace {

int Pixels(int twips, int twipsPerPixel) {
    return (2 * twips + twipsPerPixel) / (2 * twipsPerPixel);
}

int PixelsCovering(int twips, int twipsPerPixel) {
    return (twips + twipsPerPixel - 1) / twipsPerPixel;
}

} // namespace

QRect ScreenLayout::FromTwips(const QRect& twips) const {
    return {Pixels(twips.x(), twipsPerPixel), Pixels(twips.y(), twipsPerPixel),
            Pixels(twips.width(), twipsPerPixel), Pixels(twips.height(), twipsPerPixel)};
}

const ScreenLayout& ScreenLayout::Layout640() {
    // The stored window picture is 630 x 450, one row more than the 449-pixel client area.
    static const ScreenLayout layout{15, 1.0, QSize(630, 450), QRectF(4, 52, 141, 334), 400};
    return layout;
}

const ScreenLayout& ScreenLayout::Layout800() {
    // The same design rectangle at 12 twips a pixel; the sub-topic buttons sit 45 pixels lower and
    // the navigation buttons at their design top of 6120 twips.
    static const ScreenLayout layout{
        12, 15.0 / 12.0,
        QSize(PixelsCovering(kClientTwips.width(), 12), PixelsCovering(kClientTwips.height(), 12)),
        QRectF(4, 97, 141, 334), 502};
    return layout;
}

} // namespace tour::media
