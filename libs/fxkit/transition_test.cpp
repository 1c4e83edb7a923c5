/*
 * Renders single frames of reveals into in-memory images and checks them pixel by pixel. A test
 * builds settings, usually through Style, makes a Transition from them and has a Frame overload
 * draw one frame on a transparent canvas. The result is compared with another such frame or with
 * the source picture passed through Opaque, so no reference images are stored. Because the canvas
 * starts transparent, a pixel with non-zero alpha is one the effect has drawn, and that is what
 * ShownPixels counts.
 */
#include "fxkit/transition.h"

#include <QCryptographicHash>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>

namespace fxkit {
namespace {

// A picture whose every pixel differs from its neighbours, so that any two effects that show
// different parts of it give different frames.
QImage PatternPicture(int width = 120, int height = 80, qreal ratio = 1.0) {
    // The format has no transparency, so a see-through pixel in a frame comes from the effect and
    // not from the picture.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x * y) & 0xFF));
    // The ratio changes the logical size only: 120 x 80 pixels at a ratio of 2 are drawn as 60 x
    // 40 units.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage Frame(Transition& transition, const QImage& picture, int frame) {
    // Same pixel size and same ratio as the picture, so that a complete reveal covers the canvas
    // exactly and can be compared with the source.
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(picture.devicePixelRatio());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    transition.DrawFrame(painter, picture, frame);
    painter.end();
    return canvas;
}

// Builds a new Transition for each call, so nothing kept from an earlier frame can influence the
// result. With 18 frames a fraction of 0.5 draws frame 9, and 1.0 draws the last.
QImage Frame(const TransitionSettings& settings, const QImage& picture, double fraction) {
    Transition transition(settings);
    return Frame(transition, picture, qRound(transition.FrameCount() * fraction));
}

// QImage's comparison treats images of different formats as unequal, so the picture has to take
// the canvas's format first.
QImage Opaque(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int ShownPixels(const QImage& frame) {
    int shown = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            shown += qAlpha(frame.pixel(x, y)) != 0;
    return shown;
}

TransitionSettings Style(int style) {
    TransitionSettings settings;
    settings.style = style;
    return settings;
}

// Two rounds through the effects, and some: every direction and more than one timing curve.
constexpr int kStylesChecked = 60;

TEST(TransitionTest, StyleZeroIsImmediate) {
    Transition transition(Style(0));
    EXPECT_TRUE(transition.IsImmediate());
    EXPECT_EQ(transition.FrameCount(), 0);
    const QImage picture = PatternPicture();
    // With no frames to run through, frame 0 is also the last one and must hold the whole picture,
    // unlike frame 0 of the other styles.
    EXPECT_EQ(Frame(transition, picture, 0), Opaque(picture));
}

TEST(TransitionTest, EveryStyleStartsEmptyAndEndsWithTheWholePicture) {
    const QImage picture = PatternPicture();
    for (int style = 1; style <= kStylesChecked; ++style) {
        Transition transition(Style(style));
        SCOPED_TRACE(testing::Message()
                     << "style " << style << " " << transition.Description().toStdString());
        // Stops here at a count of 0, where the first and last frame would coincide and the next
        // two checks would contradict each other.
        ASSERT_GT(transition.FrameCount(), 0);
        EXPECT_EQ(ShownPixels(Frame(transition, picture, 0)), 0);
        EXPECT_EQ(Frame(transition, picture, transition.FrameCount()), Opaque(picture));
    }
}

TEST(TransitionTest, HalfWayFramesAreReproducibleAndDifferBetweenStyles) {
    const QImage picture = PatternPicture();
    // Maps the hash of a half-way frame to the style that gave it, which finds duplicates without
    // keeping all the images.
    std::map<QByteArray, int> styleOfFrame;
    for (int style = 1; style <= kStylesChecked; ++style) {
        const QImage first = Frame(Style(style), picture, 0.5);
        const QImage again = Frame(Style(style), picture, 0.5);
        ASSERT_EQ(first, again) << "style " << style;
        const int shown = ShownPixels(first);
        EXPECT_GT(shown, 0) << "style " << style;
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(first.constBits(), first.sizeInBytes()), QCryptographicHash::Sha1);
        // When the hash is already present, emplace inserts nothing and returns the existing
        // entry, so where->second names the earlier style in the message.
        const auto [where, fresh] = styleOfFrame.emplace(hash, style);
        EXPECT_TRUE(fresh) << "styles " << where->second << " and " << style
                           << " give the same half-way frame";
    }
}

TEST(TransitionTest, EffectsCycleWithStyleNumbers) {
    const int n = Transition::EffectCount();
    for (int style = 1; style <= n; ++style) {
        // Keeps the text before the first slash, "blinds" from "blinds/1/ease-in"; direction and
        // timing take no part in the comparison.
        const QString effect = Transition(Style(style)).Description().section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(Transition(Style(style + n)).Description().section(QLatin1Char('/'), 0, 0), effect);
    }
}

TEST(TransitionTest, FrameCountFollowsTransitionB) {
    TransitionSettings settings = Style(1); // a wipe: 8 frames and 2 per unit of TransitionB
    // Traced from 8 + 2 * b: 5 gives 18 and 15 gives 38. A negative value counts as 0, and 30000
    // is held at 100, which gives 208.
    const std::map<int, int> framesForB{
        {0, 8}, {5, 18}, {15, 38}, {-3, 8}, {30000, 8 + 2 * Transition::kMaxTransitionB}};
    for (const auto& [b, frames] : framesForB) {
        settings.b = b;
        EXPECT_EQ(Transition(settings).FrameCount(), frames) << "TransitionB " << b;
    }
}

TEST(TransitionTest, OtherSettingsVaryTheEffectDeterministically) {
    const QImage picture = PatternPicture();
    struct Case {
        const char* name;
        int style;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(TransitionSettings&);
    };
    const Case cases[] = {
        {"ExtraSwitch turns a wipe round", 1, [](TransitionSettings& s) { s.extraSwitch = true; }},
        {"ExtraSwitch changes the dissolve order", 4, [](TransitionSettings& s) { s.extraSwitch = true; }},
        {"TransitionSwitch alternates blinds", 2, [](TransitionSettings& s) { s.transitionSwitch = true; }},
        {"TransitionA changes the band width", 2, [](TransitionSettings& s) { s.a = 1; }},
        {"ExtraOption makes the dissolve go by pixels", 4, [](TransitionSettings& s) { s.extraOption = 1; }},
        {"SecondStyle adds a second effect", 22, [](TransitionSettings& s) { s.secondStyle = 6; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitionSettings changed = Style(c.style);
        c.change(changed);
        // The setting must alter the half-way frame, do so identically in two separate
        // transitions, and still let the reveal end with the whole picture.
        EXPECT_NE(Frame(Style(c.style), picture, 0.5), Frame(changed, picture, 0.5));
        EXPECT_EQ(Frame(changed, picture, 0.5), Frame(changed, picture, 0.5));
        EXPECT_EQ(Frame(changed, picture, 1.0), Opaque(picture));
    }
}

TEST(TransitionTest, DissolveShowsItsShareOfThePictureWhateverTheFrameOrder) {
    const QImage picture = PatternPicture();
    TransitionSettings settings = Style(4);
    settings.extraOption = 1; // single pixels
    Transition transition(settings);
    // The share computed below is proportional to the frame number, which holds only for linear
    // timing, so another curve ends the test here.
    ASSERT_TRUE(transition.Description().startsWith(QLatin1String("dissolve/0/linear")));
    const int half = transition.FrameCount() / 2;
    const QImage fresh = Frame(transition, picture, half);
    const int total = picture.width() * picture.height();
    // The picture has 9600 pixels; frame 9 of 18, for example, would show 4800. The tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(ShownPixels(fresh), total * half / transition.FrameCount(), 1);
    // The mask it keeps between frames must not leak into an earlier frame drawn later.
    Frame(transition, picture, transition.FrameCount() - 1);
    EXPECT_EQ(Frame(transition, picture, half), fresh);
}

TEST(TransitionTest, HighDensityPicturesAreRevealedInTheirLogicalSize) {
    // 120 x 80 device pixels stand for 60 x 40 logical ones; an effect that mixed up the two sizes
    // would not end with a frame equal to the source.
    const QImage picture = PatternPicture(120, 80, 2.0);
    for (int style = 1; style <= Transition::EffectCount(); ++style) {
        Transition transition(Style(style));
        SCOPED_TRACE(transition.Description().toStdString());
        EXPECT_EQ(Frame(transition, picture, transition.FrameCount()), Opaque(picture));
        EXPECT_GT(ShownPixels(Frame(transition, picture, transition.FrameCount() / 2)), 0);
    }
}

} // namespace
} // namespace fxkit
