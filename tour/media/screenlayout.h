#pragma once
// Where the tour window's controls lie in each of its two layouts, as far as the backgrounds need
// to know: the client size, the main-menu hot spots (design twips) and the group screen's button
// column and navigation row. The 640-pixel layout has 15 twips to the pixel, the 800-pixel one 12.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>

namespace tour::media {

struct HotSpot {
    int TopicNo = 0;
    QRect twips; // design rectangle: left, top, width, height
};

// The ten hot spots of the main menu, by the group they start.
inline constexpr std::array<HotSpot, 10> kHotSpots{{
    {1, QRect(255, 2535, 4215, 735)},
    {2, QRect(255, 3255, 4230, 735)},
    {3, QRect(4845, 4800, 4410, 825)},
    {4, QRect(4875, 5625, 4290, 735)},
    {5, QRect(195, 4005, 4305, 855)},
    {6, QRect(240, 4800, 4215, 855)},
    {7, QRect(240, 5520, 4215, 765)},
    {8, QRect(4875, 2565, 4290, 840)},
    {9, QRect(4905, 3390, 4365, 735)},
    {10, QRect(4815, 4095, 4335, 735)},
}};

inline constexpr QSize kClientTwips{9450, 6735};

struct ScreenLayout {
    int twipsPerPixel = 15;
    double scale = 1.0;   // 15 / twipsPerPixel, for drawing the same design larger
    QSize size;           // the background picture
    QRectF buttonPanel;   // behind the sub-topic buttons of the group screen
    double footerTop = 0; // rule above the main-menu and leave buttons

    // A design rectangle in pixels, rounded as the window rounds its controls (halves up).
    QRect FromTwips(const QRect& twips) const;

    static const ScreenLayout& Layout640();
    static const ScreenLayout& Layout800();
};

} // namespace tour::media
