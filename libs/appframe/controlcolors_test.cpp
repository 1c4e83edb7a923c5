/*
 * Checks that SharedPalette gives palettes of equal colours one cacheKey without changing the
 * colours or the colour group the caller sees. Grey builds a new palette at each call, so equal
 * colours arrive under different keys.
 */
#include "appframe/controlcolors.h"

#include <gtest/gtest.h>

namespace appframe {
namespace {

QPalette Grey(const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(SharedPalette, EqualPalettesShareOneIdentityAndDifferentOnesKeepTheirColours) {
    const QPalette black = SharedPalette(Grey(Qt::black));
    const QPalette blackAgain = SharedPalette(Grey(Qt::black));
    EXPECT_NE(Grey(Qt::black).cacheKey(), Grey(Qt::black).cacheKey()) << "what the sharing is for";
    EXPECT_EQ(black.cacheKey(), blackAgain.cacheKey());
    EXPECT_EQ(blackAgain, Grey(Qt::black));

    const QPalette red = SharedPalette(Grey(Qt::red));
    EXPECT_NE(red.cacheKey(), black.cacheKey());
    EXPECT_EQ(red.color(QPalette::WindowText), QColor(Qt::red));
    // Red went to the front of the kept list and pushed black back one place; asking for black
    // again must find that entry, not add a new one.
    EXPECT_EQ(SharedPalette(Grey(Qt::black)).cacheKey(), black.cacheKey()) << "the first is still kept";
}

TEST(SharedPalette, KeepsTheColourGroupItWasGiven) {
    QPalette disabled = Grey(Qt::black);
    disabled.setColor(QPalette::Disabled, QPalette::WindowText, Qt::darkGray);
    QPalette active = disabled;
    active.setCurrentColorGroup(QPalette::Active);
    disabled.setCurrentColorGroup(QPalette::Disabled);
    const QPalette sharedActive = SharedPalette(active);
    const QPalette sharedDisabled = SharedPalette(disabled);
    // One kept entry serves both groups, so the group has to be set on the copy handed out:
    // WindowText is then black for Active and dark grey for Disabled.
    EXPECT_EQ(sharedActive.cacheKey(), sharedDisabled.cacheKey());
    EXPECT_EQ(sharedActive.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(sharedDisabled.currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(sharedDisabled.color(QPalette::WindowText), QColor(Qt::darkGray));
}

} // namespace
} // namespace appframe
