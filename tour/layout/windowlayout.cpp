/*
 * Holds the table of the tour window's controls in twips and turns twips into pixels. BuildLayout
 * fills the table through the helpers HotSpot and Image, and WindowLayout keeps the one copy,
 * built at its first call. FindControlLayout searches that copy by id, and HotSpotTwips goes
 * through it to get a menu group's rectangle. The conversions stand apart from the table: a caller
 * picks the twips per pixel, and the table's values stay in twips.
 */
#include "layout/windowlayout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tour {

namespace {

constexpr const char* kHotSpotFont = "MS Sans Serif";

// Makes the entry of a menu group's label. The group becomes the index of the id, by which
// HotSpotTwips finds the rectangle again; fields not set here keep ControlLayout's defaults.
ControlLayout HotSpot(int group, const char* name, QRect twips, const char* caption = " ") {
    ControlLayout layout;
    layout.id = {ControlName::HotSpot, group};
    layout.kind = ControlKind::Label;
    layout.twips = twips;
    layout.fontFamily = kHotSpotFont;
    layout.fontPoints = 9.75;
    layout.caption = caption;
    layout.objectName = name;
    return layout;
}

// Makes the entry of a picture control. It leaves the kind at ControlLayout's default, and unless
// told otherwise the control starts hidden, without transparent green and without a stored
// picture.
ControlLayout Image(ControlId id, const char* name, QRect twips, bool visible = false, bool green = false,
                    StoredPicture stored = StoredPicture::None) {
    ControlLayout layout;
    layout.id = id;
    layout.twips = twips;
    layout.visibleAtStart = visible;
    layout.transparentGreen = green;
    layout.stored = stored;
    layout.objectName = name;
    return layout;
}

std::vector<ControlLayout> BuildLayout() {
    std::vector<ControlLayout> table;
    static constexpr auto kTextPlayerNames = std::to_array<const char*>(
        {"TextPlayer0", "TextPlayer1", "TextPlayer2", "TextPlayer3", "TextPlayer4", "TextPlayer5",
         "TextPlayer6", "TextPlayer7", "TextPlayer8", "TextPlayer9", "TextPlayer10", "TextPlayer11"});
    static constexpr auto kBitmapPlayerNames =
        std::to_array<const char*>({"BitmapPlayer0", "BitmapPlayer1", "BitmapPlayer2", "BitmapPlayer3",
                                    "BitmapPlayer4", "BitmapPlayer5", "BitmapPlayer6", "BitmapPlayer7",
                                    "BitmapPlayer8", "BitmapPlayer9", "BitmapPlayer10", "BitmapPlayer11"});
    // The arrays take their length from their lists, so a name left out or added stops the build
    // here instead of being read past the end in the loops below.
    static_assert(kTextPlayerNames.size() == kPlayerCount && kBitmapPlayerNames.size() == kPlayerCount);
    for (int i = 0; i < kPlayerCount; ++i) {
        ControlLayout text;
        text.id = {ControlName::TextPlayer, i};
        text.kind = ControlKind::Label;
        // Players 0 to 3 get the larger font and box, 4 to 11 the smaller.
        const bool large = i < 4;
        text.twips = large ? QRect(0, 0, 252, 384) : QRect(0, 0, 225, 330);
        text.fontFamily = large ? "Arial" : "MS Sans Serif";
        text.fontPoints = large ? 15.75 : 12.0;
        text.bold = true;
        text.objectName = kTextPlayerNames[i];
        table.push_back(text);
    }
    table.push_back(Image({ControlName::BigQuit}, "BigQuit", {7980, 135, 1200, 1395}, false, false,
                          StoredPicture::BigQuit));
    for (int i = 0; i < kPlayerCount; ++i)
        table.push_back(
            Image({ControlName::BitmapPlayer, i}, kBitmapPlayerNames[i], {0, 0, 300, 300}, false, true));
    table.push_back(Image({ControlName::TheStage}, "TheStage", {2235, 780, 6990, 4770}, false, true));
    // The first argument is the menu group, not the place in this list, which does not follow the
    // group numbers. Each group from 1 to 10 must appear exactly once, or HotSpotTwips finds
    // nothing or only the first.
    table.push_back(HotSpot(9, "ReportBut", {4905, 3390, 4365, 735}));
    table.push_back(HotSpot(2, "WNBut", {255, 3255, 4230, 735}));
    table.push_back(HotSpot(8, "PayBut", {4875, 2565, 4290, 840}));
    table.push_back(HotSpot(1, "GSBut", {255, 2535, 4215, 735}, ""));
    table.push_back(HotSpot(4, "OBBut", {4875, 5625, 4290, 735}));
    table.push_back(HotSpot(3, "PROBut", {4845, 4800, 4410, 825}));
    table.push_back(HotSpot(10, "TaxBut", {4815, 4095, 4335, 735}));
    table.push_back(HotSpot(7, "PurchBut", {240, 5520, 4215, 765}));
    table.push_back(HotSpot(6, "BankBut", {240, 4800, 4215, 855}));
    table.push_back(HotSpot(5, "SCustBut", {195, 4005, 4305, 855}));
    table.push_back(Image({ControlName::MainBut}, "MainBut", {5880, 6120, 2250, 495}, false, true,
                          StoredPicture::MainBut));
    table.push_back(Image({ControlName::QuitBut, 0}, "QuitBut0", {1200, 6120, 2775, 495}, false, true,
                          StoredPicture::QuitBut));
    table.push_back(Image({ControlName::TopicArea}, "TopicArea", {3315, 195, 4185, 495}, false, true));
    // The steps between the tops are uneven (705, 720, 705, 720, 690), so they are listed and not
    // calculated. Where a step is below the height of 720, neighbours overlap slightly: Button1
    // ends at 1500 and Button2 begins at 1485.
    static constexpr auto kButtonTops = std::to_array({780, 1485, 2205, 2910, 3630, 4320});
    static constexpr auto kButtonNames =
        std::to_array<const char*>({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"});
    static_assert(kButtonTops.size() == kButtonCount && kButtonNames.size() == kButtonCount);
    // Runs from Button6 down to Button1, so Button1 comes last in the table. Buttons count from 1
    // and the arrays from 0, hence button - 1.
    for (int button = kButtonCount; button >= 1; --button)
        table.push_back(Image({ControlName::Button, button}, kButtonNames[button - 1],
                              {135, kButtonTops[button - 1], 1965, 720}));
    // Background's reveal times the start of a group: a short wipe of its small picture.
    ControlLayout background = Image({ControlName::Background}, "Background", {8160, 360, 375, 270}, true);
    background.transitionStyle = 2;
    background.transitionB = 5;
    table.push_back(background);
    return table;
}

} // namespace

// The table is built once and never changed afterwards, so the span, and the pointers that
// FindControlLayout returns into it, stay valid while the program runs.
std::span<const ControlLayout> WindowLayout() {
    static const std::vector<ControlLayout> kLayout = BuildLayout();
    return kLayout;
}

// Name and index must both match. An id without an entry, such as Button with index 0, gives a
// null pointer that the caller has to check.
const ControlLayout* FindControlLayout(ControlId id) {
    const std::span<const ControlLayout> layout = WindowLayout();
    const auto found = std::find_if(layout.begin(), layout.end(),
                                    [&](const ControlLayout& control) { return control.id == id; });
    return found == layout.end() ? nullptr : &*found;
}

std::optional<QRect> HotSpotTwips(int group) {
    if (const ControlLayout* spot = FindControlLayout({ControlName::HotSpot, group}))
        return spot->twips;
    return std::nullopt;
}

// Adds half a pixel before dividing, with everything doubled to stay in whole numbers: 6 twips at
// 12 give 24 / 24 = 1, and 5 give 22 / 24 = 0. Expects twips of zero or more, because integer
// division cuts towards zero.
int TwipsToPixels(int twips, int twipsPerPixel) {
    // Half pixels round up, as the 800-pixel layout's 9450 twips give 788 pixels.
    return (2 * twips + twipsPerPixel) / (2 * twipsPerPixel);
}

// Width and height are rounded by themselves, not taken from rounded edges, so a control's size
// does not depend on its place. At 12, x 255 and width 4215 give 21 and 351, a right edge of 372,
// though 4470 twips alone would round to 373.
QRect TwipsToPixels(const QRect& twips, int twipsPerPixel) {
    return {TwipsToPixels(twips.x(), twipsPerPixel), TwipsToPixels(twips.y(), twipsPerPixel),
            TwipsToPixels(twips.width(), twipsPerPixel), TwipsToPixels(twips.height(), twipsPerPixel)};
}

QSize ClientPixels(int twipsPerPixel) {
    return {TwipsToPixels(kClientWidthTwips, twipsPerPixel),
            TwipsToPixels(kClientHeightTwips, twipsPerPixel)};
}

} // namespace tour
