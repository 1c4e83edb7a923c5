#include "mediaplan.h"

#include <content/catalogue.h>

#include <QSet>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

Statement Make(StatementKind kind, int line) {
    Statement s;
    s.kind = kind;
    s.line = line;
    return s;
}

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
    wait.destTime = 7.4f;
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
    group.steps[0] = {start, first, reveal0, wait, second, reveal1, end};
    return content;
}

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
    EXPECT_TRUE(plan.warnings.join(u'\n').contains(u"group07.tour:5"))
        << plan.warnings.join(u'\n').toStdString();

    const MediaItem* narration = Find(plan, "\\Topic25\\T25.wav");
    ASSERT_NE(narration, nullptr);
    ASSERT_EQ(narration->narration.lines.size(), 2u);
    EXPECT_FLOAT_EQ(narration->narration.lines[1].cue, 7.4f);
    EXPECT_FLOAT_EQ(narration->narration.lastCue, 20.0f);
}

TEST(MediaPlan, TextsComeFromTheNarrationFiles) {
    NarrationTexts texts;
    QStringList warnings;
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
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines.front().text, u"Purchases.");
    EXPECT_EQ(script.lines[1].text, u"Keep every bill.");
    EXPECT_EQ(script.lines.back().text, u"Done.");
}

TEST(MediaPlan, NamesEveryCatalogueFileOnceAndSizesSlidesToTheirPlaces) {
    const MediaPlan plan = BuildMediaPlan(SmallContent(), NarrationTexts{});
    QSet<QString> paths;
    for (const MediaItem& item : plan.items) {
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
    EXPECT_EQ(first.height(), 110);
    const QSize second = Find(plan, "\\Topic25\\T25s1p02.png")->size;
    EXPECT_EQ(second.height(), 180);
}

TEST(MediaPlan, SlideMovedToTheRightEdgeStaysInsideTheWindow) {
    TourContent content = SmallContent();
    StatementList& step = content.groups[7].steps[0];
    Statement move = Make(StatementKind::MovePlayer, 11);
    move.ctrlNo = 1;
    move.x = 520;
    step.push_back(move);
    const MediaPlan plan = BuildMediaPlan(content, NarrationTexts{});
    const QSize moved = Find(plan, "\\Topic25\\T25s1p02.png")->size;
    EXPECT_LE(520 + moved.width(), 630);
    EXPECT_GE(moved.width(), 96);
}

} // namespace
} // namespace tour::media
