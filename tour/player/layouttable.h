#pragma once
// The tour window's fixed layout as data: every visible control with its design rectangle in
// twips, its kind, and its look. The window builds its controls from this table in one loop.

#include "tourcontrols.h"

#include <QRect>
#include <QString>
#include <span>

namespace tour {

enum class ControlKind { Image, Label };

enum class StoredPicture { None, BigQuit, MainBut, QuitBut };

struct ControlLayout {
    ControlId id;
    ControlKind kind = ControlKind::Image;
    QRect twips; // design rectangle: left, top, width, height in twips
    bool visibleAtStart = false;
    bool transparentGreen = false; // pure green pixels show what lies behind
    StoredPicture stored = StoredPicture::None;
    const char* fontFamily = nullptr; // labels
    double fontPoints = 0.0;
    bool bold = false;
    const char* caption = "";
    const char* objectName = ""; // the control's name, for messages and tests
    int transitionStyle = 0;     // stored reveal settings of an image control
    int transitionB = 5;
};

// Window client area in twips.
inline constexpr int kClientWidthTwips = 9450;
inline constexpr int kClientHeightTwips = 6735;

// Twips per pixel of the two layouts.
inline constexpr int kTwipsPerPixel640 = 15;
inline constexpr int kTwipsPerPixel800 = 12;

// Every control of the window, in the order in which the layout stores them.
std::span<const ControlLayout> WindowLayout();

// Design twips to pixels at the layout's resolution, rounded to the nearest pixel.
int TwipsToPixels(int twips, int twipsPerPixel);

} // namespace tour
