// The shared layout's arithmetic: the keying of pictures onto pure green and the rounding of twips.

#include "layout/puregreen.h"
#include "layout/windowlayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tour {
namespace {

// Alpha 128 is the first that is kept. For 0x80ffffff over the backdrop 0x204060, red is (255 *
// 128 + 32 * 127 + 127) / 255 = 144, or 0x90; green and blue come to 0xa0 and 0xb0 in the same
// way.
TEST(PureGreen, KeyedPixelsAreEitherPureGreenOrAnOpaqueOtherColour) {
    constexpr Argb kBackdrop = 0xff204060;
    const struct {
        const char* name;
        Argb pixel;
        std::optional<Argb> backdrop;
        Argb keyed;
    } cases[] = {
        {"transparent", 0x00123456, kBackdrop, kPureGreen},
        {"just below half", 0x7fffffff, kBackdrop, kPureGreen},
        {"half is kept, blended", 0x80ffffff, kBackdrop, 0xff90a0b0},
        {"opaque keeps its colour", 0xff102030, kBackdrop, 0xff102030},
        {"opaque pure green moves", 0xff00ff00, kBackdrop, kNearGreen},
        {"blend that lands on pure green moves", 0x8000ff00, Argb(0xff00ff00), kNearGreen},
        {"without backdrop the own colour", 0x80ffffff, std::nullopt, 0xffffffff},
        {"without backdrop pure green moves", 0xc000ff00, std::nullopt, kNearGreen},
    };
    for (const auto& c : cases) {
        std::vector<Argb> row{c.pixel};
        // Passes the same row as input and output, so keying in place is tested too.
        KeyRow(row, row, c.backdrop);
        EXPECT_EQ(row.front(), c.keyed) << c.name;
    }

    // Several pixels in one row: each is keyed by itself, and a colour other than pure green comes
    // through unchanged.
    std::vector<Argb> row{0x00000000, 0xff00ff00, 0xff000001};
    KeyRow(row, row, std::nullopt);
    EXPECT_EQ(row, (std::vector<Argb>{kPureGreen, kNearGreen, 0xff000001}));
}

// 9450 twips at 12 to the pixel are 787.5 pixels and give 788, while 6735 are 561.25 and give 561.
// The pairs 6 and 5 at 12, and 8 and 7 at 15, lie on either side of the half.
TEST(WindowLayout, TwipsRoundToTheNearestPixelWithHalvesUp) {
    const struct {
        int twips;
        int twipsPerPixel;
        int pixels;
    } cases[] = {{9450, 15, 630}, {6735, 15, 449}, {9450, 12, 788}, {6735, 12, 561},
                 {6, 12, 1},      {5, 12, 0},      {7, 15, 0},      {8, 15, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips, c.twipsPerPixel), c.pixels) << c.twips << " at " << c.twipsPerPixel;
    EXPECT_EQ(ClientPixels(kTwipsPerPixel640), QSize(630, 449));
    EXPECT_EQ(ClientPixels(kTwipsPerPixel800), QSize(788, 561));
    // Each of the four values ends in a quarter pixel (255 / 12 = 21.25), so all of them round
    // down.
    EXPECT_EQ(TwipsToPixels(QRect(255, 2535, 4215, 735), kTwipsPerPixel800), QRect(21, 211, 351, 61));
}

// Compares addresses, not contents: the search returns the first entry with an id, so a second
// entry with the same id would get the address of the earlier one and fail.
TEST(WindowLayout, FindsEachControlOnceAndNothingElse) {
    for (const ControlLayout& control : WindowLayout())
        EXPECT_EQ(FindControlLayout(control.id), &control) << control.objectName;
    // The counts that the engine and the script reader use are the layout's.
    for (int i = 0; i < kPlayerCount; ++i) {
        EXPECT_NE(FindControlLayout({ControlName::BitmapPlayer, i}), nullptr) << i;
        EXPECT_NE(FindControlLayout({ControlName::TextPlayer, i}), nullptr) << i;
    }
    // Players count from 0, so the count itself is the first index without a control. Buttons and
    // groups count from 1, so for them 0 and the count plus one are tried.
    EXPECT_EQ(FindControlLayout({ControlName::BitmapPlayer, kPlayerCount}), nullptr);
    EXPECT_EQ(FindControlLayout({ControlName::TextPlayer, kPlayerCount}), nullptr);
    for (int button = 1; button <= kButtonCount; ++button)
        EXPECT_NE(FindControlLayout({ControlName::Button, button}), nullptr) << button;
    EXPECT_EQ(FindControlLayout({ControlName::Button, 0}), nullptr);
    EXPECT_EQ(FindControlLayout({ControlName::Button, kButtonCount + 1}), nullptr);
    for (int group = 1; group <= kGroupCount; ++group)
        EXPECT_TRUE(HotSpotTwips(group).has_value()) << group;
    EXPECT_FALSE(HotSpotTwips(0).has_value());
    EXPECT_FALSE(HotSpotTwips(kGroupCount + 1).has_value());
}

} // namespace
} // namespace tour
