/*
 * Builds a small hand-made tour and checks the list of media files that BuildMediaPlan derives
 * from it: captions, narration lines with their cues, and picture sizes. SmallContent supplies the
 * script, and several tests change single steps of it by index, so the order of its statements
 * matters to them. BuildMediaPlan then combines the script with narration texts, given or empty,
 * and Find picks one item out of the result by its path. The size tests check limits that come
 * from where pictures stand, are moved to or are swapped in.
 */
#include "media/mediaplan.h"

#include "content/catalogue.h"
#include "content/testsupport/statements.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace tour::media {
namespace {

using tour::testsupport::Make;

// Group 7's introduction, cut down: two pictures, the second one below the first.
TourContent SmallContent() {
    TourContent content;
    GroupScript& group = content.groups[7];
    group.TopicNo = 7;
    group.file = QStringLiteral("group07.tour");
    Statement start = Make(StatementKind::StartTopics, 4);
    start.wavFile = QStringLiteral("\\Topic25\\T25.wav");
    Statement first = Make(StatementKind::ShowBitmap, 5);
    first.ctrlNo = 0;
    first.x = 205;
    first.y = 65;
    first.pic = QStringLiteral("\\Topic25\\T25s1p01.png");
    Statement reveal0 = Make(StatementKind::RevealPlayer, 6);
    Statement wait = Make(StatementKind::Wait_till, 7);
    // This wait separates the two pictures, so 7.4 becomes the cue of the second picture's
    // sentence; the closing wait at 20 becomes the narration's last cue.
    wait.destTime = 7.4f;
    // The copy keeps the statement kind of the first; line, control, position and picture must be
    // set anew or the two would share a place.
    Statement second = first;
    second.line = 8;
    second.ctrlNo = 1;
    second.x = 180;
    second.y = 140;
    second.pic = QStringLiteral("\\Topic25\\T25s1p02.png");
    Statement reveal1 = Make(StatementKind::RevealPlayer, 9);
    reveal1.ctrlNo = 1;
    Statement end = Make(StatementKind::Wait_till, 10);
    end.destTime = 20.0f;
    // Later tests rely on these indexes: 1 shows the first picture, 4 shows the second, 5 reveals
    // the second and 6 is the closing wait.
    group.steps[0] = {start, first, reveal0, wait, second, reveal1, end};
    return content;
}

// The result points into `plan`, which must outlive it. Case is ignored but slashes are not, so a
// path has to be given with the slashes the plan uses.
const MediaItem* Find(const MediaPlan& plan, const char* path) {
    for (const MediaItem& item : plan.items)
        if (item.path.compare(QString::fromLatin1(path), Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

TEST(MediaPlan, MissingTextsGetGenericOnesAndAWarningButNeverFail) {
    const MediaPlan plan = BuildMediaPlan(SmallContent(), NarrationTexts{});
    const MediaItem* slide = Find(plan, "\\Topic25\\T25s1p02.png");
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->text.isEmpty());
    EXPECT_FALSE(slide->detail.isEmpty());
    const MediaItem* title = Find(plan, "/Topic25/25_head.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, u"Purchases"); // the group's name when captions.txt has none
    // 5 is the script line of the statement that shows the first picture, so the warning leads to
    // the place that lacks a text.
    EXPECT_TRUE(plan.warnings.join(u'\n').contains(u"group07.tour:5"))
        << plan.warnings.join(u'\n').toStdString();

    const MediaItem* narration = Find(plan, "\\Topic25\\T25.wav");
    ASSERT_NE(narration, nullptr);
    // Without texts there is no introduction and no ending: just one generic sentence for each of
    // the two pictures.
    ASSERT_EQ(narration->narration.lines.size(), 2u);
    EXPECT_FLOAT_EQ(narration->narration.lines[1].cue, 7.4f);
    EXPECT_FLOAT_EQ(narration->narration.lastCue, 20.0f);
}

TEST(MediaPlan, TextsComeFromTheNarrationFiles) {
    NarrationTexts texts;
    QStringList warnings;
    // The texts are filed under 25, the number in the media paths, although the script belongs to
    // group 7.
    texts.topics[25] = ParseTopicNarration(QStringLiteral("intro | Purchases.\n"
                                                          "T25S1P01.png | Bills | Keep every bill.\n"
                                                          "outro | Done.\n"),
                                           QStringLiteral("T25.txt"), warnings);
    texts.captions = ParseCaptions(QStringLiteral("\\Topic25\\i_up.png | Vendor invoices\n"),
                                   QStringLiteral("c"), warnings);
    const MediaPlan plan = BuildMediaPlan(SmallContent(), texts);
    EXPECT_EQ(Find(plan, "\\Topic25\\T25s1p01.png")->text, u"Bills");
    EXPECT_EQ(Find(plan, "\\Topic25\\i_up.png")->text, u"Vendor invoices");
    EXPECT_EQ(Find(plan, "\\Topic25\\i_dn.png")->text, u"Vendor invoices"); // pressed shows the same words
    const NarrationScript& script = Find(plan, "\\Topic25\\T25.wav")->narration;
    // Introduction, the given sentence of the first picture, a generic one for the second, which
    // has no text here, and the ending: four lines.
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines.front().text, u"Purchases.");
    EXPECT_EQ(script.lines[1].text, u"Keep every bill.");
    EXPECT_EQ(script.lines.back().text, u"Done.");
}

TEST(MediaPlan, NamesEveryCatalogueFileOnceAndSizesSlidesToTheirPlaces) {
    const MediaPlan plan = BuildMediaPlan(SmallContent(), NarrationTexts{});
    QSet<QString> paths;
    for (const MediaItem& item : plan.items) {
        // Paths are compared in lower case, so two items that differ only in case count as the
        // same file.
        EXPECT_FALSE(paths.contains(item.path.toLower())) << item.path.toStdString();
        paths.insert(item.path.toLower());
    }
    for (const SubTopicButton& button : kSubTopicButtons) {
        EXPECT_NE(Find(plan, button.pressedPicture.data()), nullptr) << button.pressedPicture;
        EXPECT_NE(Find(plan, button.narration.data()), nullptr) << button.narration;
    }
    for (const Background& background : kBackgrounds)
        EXPECT_NE(Find(plan, background.picture800.data()), nullptr);
    // The first slide ends above the second, which lies 75 pixels below it: the minimum height holds.
    const QSize first = Find(plan, "\\Topic25\\T25s1p01.png")->size;
    EXPECT_LE(first.width(), 280);
    EXPECT_EQ(first.height(), 80);
    const QSize second = Find(plan, "\\Topic25\\T25s1p02.png")->size;
    EXPECT_EQ(second.height(), 180);
}

TEST(MediaPlan, SlideMovedToTheRightEdgeStaysInsideTheWindow) {
    TourContent content = SmallContent();
    StatementList& step = content.groups[7].steps[0];
    Statement move = Make(StatementKind::MovePlayer, 11);
    move.ctrlNo = 1;
    move.x = 520;
    // The move comes after the last wait, long after the picture was shown at 180, so the size has
    // to allow for later places as well as the first one.
    step.push_back(move);
    const MediaPlan plan = BuildMediaPlan(content, NarrationTexts{});
    const QSize moved = Find(plan, "\\Topic25\\T25s1p02.png")->size;
    // With its left edge at 520 the picture may be at most 630 - 520 = 110 wide; the next check
    // keeps it from shrinking below 96.
    EXPECT_LE(520 + moved.width(), 630);
    EXPECT_GE(moved.width(), 96);
}

TEST(MediaPlan, SwappedPictureTakesTheSizeOfThePlaceItIsSwappedInto) {
    TourContent content = SmallContent();
    StatementList& step = content.groups[7].steps[0];
    Statement swap = Make(StatementKind::SwapBitmap, 11);
    swap.ctrlNo = 0;
    swap.pic = QStringLiteral("\\Topic25\\T25s1p03.png");
    // Inserted before the closing wait, so the swap happens while both pictures are on show.
    // Control 0 is the place of the first picture.
    step.insert(step.end() - 1, swap);
    const MediaPlan plan = BuildMediaPlan(content, NarrationTexts{});
    EXPECT_EQ(Find(plan, "\\Topic25\\T25s1p03.png")->size, Find(plan, "\\Topic25\\T25s1p01.png")->size);
}

// ShowBitmap maps positions into the 800-pixel layout, MovePlayer does not: a slide that ends well
// before a picture moved to 520 in the 640-pixel layout would run under it in the other one.
TEST(MediaPlan, SlidesStayClearOfPicturesMovedUnmappedInThe800PixelLayout) {
    TourContent content = SmallContent();
    StatementList& step = content.groups[7].steps[0];
    step[1].x = 230; // the first slide: 230 here, 303 in the 800-pixel layout
    step[1].y = 190;
    step[4].x = 520; // the second, moved to 520 in both layouts before it is revealed
    step[4].y = 250;
    Statement move = Make(StatementKind::MovePlayer, 8);
    move.ctrlNo = 1;
    move.x = 520;
    move.y = 250;
    // Index 5 lies between showing the second picture and revealing it, so the picture is never
    // seen at the place where it was first put.
    step.insert(step.begin() + 5, move);
    const MediaPlan plan = BuildMediaPlan(content, NarrationTexts{});
    const QSize first = Find(plan, "\\Topic25\\T25s1p01.png")->size;
    // 303 + width must not pass 520, which allows 217 pixels. The 640-pixel layout alone would
    // allow 520 - 230 = 290, so this fails if only that layout is considered.
    EXPECT_LE(int(std::lround(230 * 1.1 + 50)) + first.width(), 520);
    EXPECT_GE(first.width(), 150);
    // Placed at 572 in the 800-pixel layout but moved before it shows: that place does not count.
    EXPECT_GT(Find(plan, "\\Topic25\\T25s1p02.png")->size.height(), 110);
}

} // namespace
} // namespace tour::media
