#include "media/screenlayout.h"

#include "layout/windowlayout.h"

#include <cmath>

namespace tour::media {

namespace {

int PixelsCovering(int twips, int twipsPerPixel) {
    return (twips + twipsPerPixel - 1) / twipsPerPixel;
}

// The navigation row lies at the design top of the main-menu button in both layouts.
int NavigationTop(int twipsPerPixel) {
    return TwipsToPixels(FindControlLayout({ControlName::MainBut})->twips.y(), twipsPerPixel);
}

// The rule above the navigation row lies this far above its buttons.
constexpr int kFooterAboveNavigation = 8;
// The panel behind the sub-topic buttons of the 640-pixel layout.
constexpr QRectF kButtonPanel640(4, 52, 141, 334);

} // namespace

const std::array<HotSpot, 10>& MenuHotSpots() {
    static const std::array<HotSpot, 10> spots = [] {
        std::array<HotSpot, 10> table;
        static_assert(std::tuple_size_v<decltype(table)> == kGroupCount, "one hot spot per menu group");
        for (int group = 1; group <= kGroupCount; ++group)
            table[size_t(group - 1)] = {group, HotSpotTwips(group).value_or(QRect())};
        return table;
    }();
    return spots;
}

QRect ScreenLayout::FromTwips(const QRect& twips) const {
    return TwipsToPixels(twips, twipsPerPixel);
}

QSize ScreenLayout::ClientSize() const {
    return ClientPixels(twipsPerPixel);
}

int ScreenLayout::Mapped(int coordinate) const {
    return int(std::lround(coordinate * mapScale + mapOffset));
}

const ScreenLayout& ScreenLayout::Layout640() {
    // The stored window picture is 630 x 450, one row more than the 449-pixel client area.
    static const ScreenLayout layout{kTwipsPerPixel640,
                                     1.0,
                                     QSize(630, 450),
                                     kButtonPanel640,
                                     double(NavigationTop(kTwipsPerPixel640) - kFooterAboveNavigation),
                                     NavigationTop(kTwipsPerPixel640),
                                     1.0,
                                     0};
    return layout;
}

const ScreenLayout& ScreenLayout::Layout800() {
    // The same design rectangle at 12 twips a pixel; the sub-topic buttons sit lower and the
    // navigation buttons at their design top of 6120 twips.
    static const ScreenLayout layout{kTwipsPerPixel800,
                                     double(kTwipsPerPixel640) / kTwipsPerPixel800,
                                     QSize(PixelsCovering(kClientWidthTwips, kTwipsPerPixel800),
                                           PixelsCovering(kClientHeightTwips, kTwipsPerPixel800)),
                                     kButtonPanel640.translated(0, kButtonOffset800),
                                     double(NavigationTop(kTwipsPerPixel800) - kFooterAboveNavigation),
                                     NavigationTop(kTwipsPerPixel800),
                                     kMapScale800,
                                     kMapOffset800};
    return layout;
}

} // namespace tour::media
