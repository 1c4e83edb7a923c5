/*
 * Checks the caption band at three levels: the line breaking alone, the band's place and colours
 * in a real window, and the breaking again over each caption file found under the tour's data
 * folder. The breaking tests measure with the band's own font, so their results depend on the font
 * it is given.
 */
#include "player/captionband.h"

#include "content/tourcontent.h"
#include "content/webvtt.h"
#include "player/main.h"
#include "player/tourtesting.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace tour {
namespace {

// Must need exactly two lines at 600 pixels and hold single spaces only, or joining the lines
// would not give it back.
const QString kLong =
    QStringLiteral("Zenfold is accounting software for small businesses, made for people who are "
                   "not accountants, and it keeps the books behind every form you fill in.");

TEST(CaptionBand, LinesBreakBetweenWordsAndNeverPassTwo) {
    CaptionBand band;
    const QFont font = band.font();
    EXPECT_EQ(CaptionBand::BreakLines(QStringLiteral("  Pay   your bills. "), font, 600),
              QStringList{QStringLiteral("Pay your bills.")});

    const QStringList two = CaptionBand::BreakLines(kLong, font, 600);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.join(u' '), kLong); // every word, broken at a space
    for (const QString& line : two)
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), 600);

    // Twice the text cannot fit in two lines, so the last must end in an ellipsis (U+2026).
    const QStringList cut = CaptionBand::BreakLines(kLong + u' ' + kLong, font, 600);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut[1].endsWith(QChar(0x2026)));
}

TEST(CaptionBand, TheBandSitsAboveTheBottomButtonsWhiteOnDarkAtLeast14PixelsHigh) {
    TourContent content;
    Main window(content, true);
    window.show();
    const CaptionBand& band = window.Band();
    window.ShowCaption(QStringLiteral("On time."));
    ASSERT_FALSE(band.isHidden());
    // A copy, while band is a reference: it keeps the one-line geometry to compare with after the
    // longer caption.
    const QRect one = band.geometry();
    EXPECT_GE(one.height(), 14);
    EXPECT_LT(one.width(), window.width() / 3); // as small as its text
    const QRect bottomRow = window.Control(testsupport::Id(ControlName::MainBut))->geometry();
    EXPECT_LE(one.bottom(), bottomRow.top());
    const QRect stage = window.Control(testsupport::Id(ControlName::TheStage))->geometry();
    EXPECT_FALSE(one.intersects(stage)); // one line leaves the stage whole

    const QImage shot = window.grab().toImage();
    // Sampled close to the left edge, where the band's background is expected and not a letter.
    EXPECT_LT(shot.pixelColor(one.left() + 2, one.center().y()).lightness(), 60);
    int white = 0;
    // QRect's right() is the last column inside the rectangle, hence the inclusive bound.
    for (int x = one.left(); x <= one.right(); ++x)
        white += shot.pixelColor(x, one.center().y()).lightness() > 240 ? 1 : 0;
    EXPECT_GT(white, 3);

    window.ShowCaption(kLong);
    EXPECT_EQ(band.Lines().size(), 2);
    EXPECT_GT(band.height(), one.height());
    EXPECT_EQ(band.geometry().bottom(), one.bottom()); // it grows upwards
    EXPECT_GE(band.x(), 0);
    EXPECT_LE(band.geometry().right(), window.width());
    window.ShowCaption(QString());
    EXPECT_TRUE(band.isHidden());
}

// Every caption of the tour's narration fits its two lines in the 640-pixel layout whole.
TEST(CaptionBand, EveryCaptionOfTheTourFitsTwoLinesWhole) {
    CaptionBand band;
    int cues = 0;
    QDirIterator files(QStringLiteral(TOUR_DATA_DIR), {QStringLiteral("*.vtt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(read.IsOk()) << file.fileName().toStdString();
        for (const CaptionCue& cue : read.cues) {
            ++cues;
            // Leaves 630 - 16 - 16 = 598 pixels for the text. A caption too long for two lines of
            // that shows up by its ellipsis, so a caption must not contain one itself.
            const QStringList lines = CaptionBand::BreakLines(cue.text, band.font(), 630 - 2 * 8 - 2 * 8);
            EXPECT_FALSE(lines.join(u' ').contains(QChar(0x2026))) << cue.text.toStdString();
        }
    }
    // Without this, a wrong or empty data folder would pass, as the loop would check nothing.
    EXPECT_GT(cues, 100);
}

} // namespace
} // namespace tour
