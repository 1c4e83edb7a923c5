#pragma once
// Where the tour window's controls lie in each of its two layouts, as far as the backgrounds need
// to know: the client size, the main-menu hot spots (design twips) and the group screen's button
// column and navigation row. All of it comes from the window's own layout (layout/windowlayout.h),
// so a control moved there moves in the pictures drawn under it too.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>

namespace tour::media {

struct HotSpot {
    int TopicNo = 0;
    QRect twips; // design rectangle: left, top, width, height
};

// The ten hot spots of the main menu, by the group they start (TopicNo order).
const std::array<HotSpot, 10>& MenuHotSpots();

struct ScreenLayout {
    int twipsPerPixel = 15;
    double scale = 1.0;    // 15 / twipsPerPixel, for drawing the same design larger
    QSize size;            // the background picture
    QRectF buttonPanel;    // behind the sub-topic buttons of the group screen
    double footerTop = 0;  // rule above the main-menu and leave buttons
    int navigationTop = 0; // top of the main-menu and leave buttons
    double mapScale = 1.0; // ShowBitmap: left = x * mapScale + mapOffset, top likewise
    int mapOffset = 0;

    // A design rectangle in pixels, rounded as the window rounds its controls (halves up).
    QRect FromTwips(const QRect& twips) const;
    // The window's client area in pixels.
    QSize ClientSize() const;
    // A ShowBitmap coordinate of a script in this layout, rounded to a pixel.
    int Mapped(int coordinate) const;

    static const ScreenLayout& Layout640();
    static const ScreenLayout& Layout800();
};

} // namespace tour::media
