#pragma once
// The tour window's fixed layout as data, for the player that builds its controls from it and the
// media generator that draws the backgrounds under them: every control with its design rectangle
// in twips, its kind and its look; the client size; the two layouts' twips per pixel and the
// rounding of twips to pixels; and the places that the 800-pixel layout moves. Drawing is left to
// its users: this module needs Qt Core only.

#include "layout/controlid.h"

#include <QRect>
#include <QSize>
#include <optional>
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

// The 800-pixel layout places the pictures of ShowBitmap 1.1 times further apart and 50 pixels
// further right and down, moves the stage and the main-menu button, and puts the sub-topic buttons
// lower; everything else keeps its design rectangle.
inline constexpr double kMapScale800 = 1.1;
inline constexpr int kMapOffset800 = 50;
inline constexpr int kStageLeft800 = 220;
inline constexpr int kStageTop800 = 90;
inline constexpr int kMainButLeft800 = 500;
inline constexpr int kButtonOffset800 = 45;

// A script coordinate of ShowBitmap (640-pixel layout) in the 800-pixel layout, unrounded.
constexpr double MappedTo800(int coordinate) {
    return coordinate * kMapScale800 + kMapOffset800;
}

// Every control of the window, in the order in which the layout stores them.
std::span<const ControlLayout> WindowLayout();

// The control's entry in the layout, nullptr for a control the window does not have.
const ControlLayout* FindControlLayout(ControlId id);

// The main-menu hot spot that starts a group (1-10), in design twips; nothing outside 1-10.
std::optional<QRect> HotSpotTwips(int group);

// Design twips to pixels at the layout's resolution, rounded to the nearest pixel.
int TwipsToPixels(int twips, int twipsPerPixel);

// A design rectangle in pixels, each of its four numbers rounded as TwipsToPixels rounds.
QRect TwipsToPixels(const QRect& twips, int twipsPerPixel);

// The window's client area in pixels.
QSize ClientPixels(int twipsPerPixel);

} // namespace tour
