/*
 * Paints sample pictures in memory and checks their sizes, chosen pixels and counts of pure green,
 * the colour that stands for transparency on the stage. Green has to show around a card or a title
 * but not within a drawing, where it would be a hole. Other tests cover how captions and labels
 * are fitted to their space, and how hot spots are converted from twips to pixels. The tests share
 * no state, so their order does not matter.
 */
#include "media/picturepainter.h"

#include "layout/puregreen.h"
#include "media/greencheck.h"
#include "media/greenkey.h"
#include "media/illustrations.h"
#include "media/mediapalette.h"
#include "media/screenlayout.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

// Averages qGray over the image, on a scale from 0 to 255. The image must not be empty: with no
// pixels this would be 0/0, a NaN that makes the comparison in the button test fail.
double MeanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(GreenKey, MostlyTransparentBecomesGreenAndNothingElseDoes) {
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 40));  // faint: transparent
    argb.setPixel(1, 0, qRgba(0, 255, 0, 255)); // drawn pure green: must not become a hole
    argb.setPixel(2, 0, qRgba(0, 0, 0, 128));   // half: blended onto the backdrop
    const QImage keyed = KeyOnGreen(argb, QColor(200, 100, 50));
    EXPECT_EQ(keyed.pixel(0, 0), kPureGreen);
    EXPECT_NE(keyed.pixel(1, 0), kPureGreen);
    // Black at alpha 128 leaves 127/255 of the backdrop: 200, 100 and 50 become 99.6, 49.8 and
    // 24.9, which round to 100, 50 and 25.
    EXPECT_EQ(keyed.pixel(2, 0), qRgb(100, 50, 25));
    EXPECT_EQ(PureGreenPixels(WithoutPureGreen(argb)), 0);
}

TEST(PicturePainter, SlideIsACardOnGreenWithNoGreenInside) {
    struct Case {
        const char* name;
        QSize size;
        const char* caption;
    };
    const Case cases[] = {
        {"largest", QSize(280, 180), "Enter bills as they arrive"},
        {"small", QSize(170, 110),
         "A caption far too long to fit on two lines of a small slide, so it is cut"},
        {"wide", QSize(280, 110), "Bank deposits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage slide = PicturePainter::Slide(c.size, QString::fromUtf8(c.caption), QString(), 3);
        EXPECT_EQ(slide.size(), c.size);
        // Transparency is carried by the green alone, so the finished slide must not have an alpha
        // channel as well.
        EXPECT_FALSE(slide.hasAlphaChannel());
        EXPECT_EQ(slide.pixel(0, 0), kPureGreen); // rounded corner shows the stage
        EXPECT_EQ(slide.pixel(c.size.width() - 1, 0), kPureGreen);
        EXPECT_GT(PureGreenPixels(slide), 0);
        // Green is wanted around the card, as checked above, but none may be shut in by it, where
        // the stage would show through.
        EXPECT_EQ(EnclosedGreenPixels(slide), 0);
        EXPECT_NE(slide.pixel(c.size.width() / 2, c.size.height() / 2), kPureGreen);
    }
}

TEST(PicturePainter, SlideCaptionTakesTwoLinesBeforeItIsCut) {
    struct Case {
        const char* name;
        QSize size;
        const char* caption;
        // These breaks follow from measured text widths, so a change to the caption's font or
        // margins can move them.
        QStringList lines;
    };
    const Case cases[] = {
        {"one line where it fits", QSize(280, 110), "Bank deposits", {QStringLiteral("Bank deposits")}},
        {"two lines on a narrow card",
         QSize(104, 110),
         "Payroll checked",
         {QStringLiteral("Payroll"), QStringLiteral("checked")}},
        {"two lines on a short card",
         QSize(150, 110),
         "Accounting for small business",
         {QStringLiteral("Accounting for"), QStringLiteral("small business")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PicturePainter::SlideCaptionLines(c.size, QString::fromUtf8(c.caption)), c.lines);
    }
    // Too long for two lines: the second one is cut with an ellipsis.
    const QStringList cut = PicturePainter::SlideCaptionLines(
        QSize(150, 110), QStringLiteral("A caption far too long to fit on two lines of a small slide"));
    // An ASSERT, not an EXPECT: back() on an empty list is undefined, so the test has to stop
    // here.
    ASSERT_FALSE(cut.isEmpty());
    // Only the single character U+2026 passes, not three full stops. On failure the lines are
    // printed joined by '|'.
    EXPECT_TRUE(cut.back().endsWith(QChar(0x2026))) << cut.join(u'|').toStdString();
}

TEST(Illustrations, LabelsAreWrittenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        QRectF box;
        int pixelSize;
        bool written;
        // Compared only when written is true; the loop moves on before that for a label left out.
        bool smaller;
    };
    const Case cases[] = {
        {"fits as asked", QRectF(0, 0, 120, 20), 11, true, false},
        {"fits smaller", QRectF(0, 0, 60, 20), 11, true, true},
        {"too narrow for the smallest", QRectF(0, 0, 30, 20), 11, false, false},
        {"too low for the smallest", QRectF(0, 0, 120, 3), 11, false, false},
    };
    const QString text = QStringLiteral("Profit & Loss");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A size of zero or less means the label is not written. For the box 60 wide the result
        // has to be above 0 and below 11.
        const int size = LabelPixelSize(c.box, text, c.pixelSize, true);
        EXPECT_EQ(size > 0, c.written);
        if (!c.written)
            continue;
        EXPECT_EQ(size < c.pixelSize, c.smaller);
        // Measured at the size returned and with the same last argument as above, so that the
        // width belongs to the font the size was chosen for.
        EXPECT_LE(QFontMetricsF(MediaPalette::Sans(size, true)).horizontalAdvance(text), c.box.width());
    }
}

TEST(PicturePainter, TitleFitsTheTitleAreaOnGreen) {
    for (const char* title :
         {"Purchases", "A very long group title that cannot possibly fit in the title area"}) {
        SCOPED_TRACE(title);
        const QImage picture = PicturePainter::TitlePicture(QString::fromUtf8(title));
        // A short title may give a narrower picture, but the height is the full 33 for both
        // titles.
        EXPECT_LE(picture.width(), PicturePainter::kTitleMaximum.width());
        EXPECT_EQ(picture.height(), PicturePainter::kTitleMaximum.height());
        EXPECT_EQ(picture.pixel(0, 0), kPureGreen);
        EXPECT_LT(PureGreenPixels(picture), picture.width() * picture.height()); // the lettering is there
    }
}

TEST(PicturePainter, StagePictureHasTheStageSize) {
    const QImage stage =
        PicturePainter::StagePicture(QStringLiteral("Purchases"), QStringLiteral("Choose"), 7);
    EXPECT_EQ(stage.size(), PicturePainter::kStageSize);
    EXPECT_EQ(stage.pixel(0, 0), kPureGreen);
    EXPECT_EQ(EnclosedGreenPixels(stage), 0);
}

TEST(PicturePainter, PressedButtonLooksPressedAndNeitherHasGreen) {
    const QImage released = PicturePainter::Button(QStringLiteral("Vendor invoices"), false);
    const QImage pressed = PicturePainter::Button(QStringLiteral("Vendor invoices"), true);
    EXPECT_EQ(released.size(), PicturePainter::kButtonSize);
    EXPECT_EQ(pressed.size(), PicturePainter::kButtonSize);
    EXPECT_EQ(PureGreenPixels(released), 0);
    EXPECT_EQ(PureGreenPixels(pressed), 0);
    // The pressed look must be darker by more than 40 of 255 grey levels on average, so a faint
    // tint does not pass.
    EXPECT_LT(MeanBrightness(pressed), MeanBrightness(released) - 40);
}

TEST(PicturePainter, BackgroundsHaveTheirLayoutsSizesAndNoGreen) {
    const QStringList labels{QStringLiteral("One"), QStringLiteral("Two")};
    for (const bool layout800 : {false, true})
        for (const int menuType : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(layout800 ? 800 : 640).arg(menuType).toStdString());
            const QImage background = PicturePainter::Background(menuType, layout800, labels);
            // The size depends on the layout alone; the three menu types must agree on it.
            EXPECT_EQ(background.size(), layout800 ? QSize(788, 562) : QSize(630, 450));
            EXPECT_EQ(PureGreenPixels(background), 0);
        }
    EXPECT_EQ(PureGreenPixels(PicturePainter::SmallBackground()), 0);
}

TEST(ScreenLayout, HotSpotsConvertAtEachLayoutsTwipsPerPixel) {
    const QRect gs = MenuHotSpots()[0].twips;
    // One rectangle in twips, read in both layouts. The 800 layout has fewer twips to a pixel, so
    // its numbers come out about a quarter larger: 281 wide becomes 351.
    EXPECT_EQ(ScreenLayout::Layout640().FromTwips(gs), QRect(17, 169, 281, 49));
    EXPECT_EQ(ScreenLayout::Layout800().FromTwips(gs), QRect(21, 211, 351, 61));
}

} // namespace
} // namespace tour::media
