#include "player/stepplayer.h"

#include "content/catalogue.h"
#include "content/stagewalk.h"
#include "layout/windowlayout.h"
#include "player/tourtesting.h"

#include <gtest/gtest.h>
#include <memory>

namespace tour {
namespace {

using namespace testsupport;
using Rig = ManualRig;

TEST(StepPlayer, EveryStatementKindHasAHandler) {
    EXPECT_TRUE(StepPlayer::HandlesEveryKind());
}

TEST(StepPlayer, ProfileStylesAreLookedUpWhenTheStatementRuns) {
    TourContent content;
    Rig rig(content);
    // One statement of each sort: a value taken from the profile, a plain value, and a plain value
    // that is skipped once the topic is aborted.
    const StatementList list{Setting(1, PlayerSetting::TransitionStyle, 0, ProfileStyle::Style8),
                             Setting(2, PlayerSetting::TransitionB, 15),
                             Setting(3, PlayerSetting::TransitionSwitch, -1, ProfileStyle::None, true)};
    StepPlayer player(rig.engine);
    player.Play(list);
    EXPECT_EQ(rig.controls.Setting(Player(1), ImageSetting::TransitionStyle), 40);
    EXPECT_EQ(rig.controls.Setting(Player(2), ImageSetting::TransitionB), 15);
    EXPECT_EQ(rig.controls.Setting(Player(3), ImageSetting::TransitionSwitch), -1);

    // The same list and the same player run again with another profile. Style8 now gives 0 where
    // it gave 40, which would fail if the value had been fixed at the first play.
    rig.engine.State().profile = kSlowProfile;
    rig.engine.AbortTopic();
    player.Play(list);
    EXPECT_EQ(rig.controls.Setting(Player(1), ImageSetting::TransitionStyle), 0);
    // Skipped while aborted: AbortTopic's cleared switch stays.
    EXPECT_EQ(rig.controls.Setting(Player(3), ImageSetting::TransitionSwitch), 0);
}

TEST(StepPlayer, ASettingNoScriptCanNameIsReportedAndChangesNothing) {
    TourContent content;
    content.groups[3].file = QStringLiteral("group03.tour");
    Rig rig(content);
    rig.engine.State().TopicNo = 3;
    // The count itself is the first number past the valid settings, so it is the smallest value
    // that the look-up has to refuse.
    StatementList list{Setting(1, static_cast<PlayerSetting>(kPlayerSettingCount), 25),
                       Setting(2, PlayerSetting::TransitionA, 7)};
    list[0].line = 12;
    // Static because the message handler below must be a plain function pointer: a lambda that
    // captured a local list could not be converted to one. It is cleared since a static outlives a
    // single run of the test.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    StepPlayer player(rig.engine);
    player.Play(list);
    // The former handler is put back before the checks, so a failing one cannot leave the
    // recording handler installed for later tests.
    qInstallMessageHandler(previous);
    // The file name comes from group 3 by way of TopicNo, the 12 from the statement's line and the
    // 6 from the setting's number.
    EXPECT_EQ(warnings, QStringList{QStringLiteral("rovex: group03.tour:12: unknown player setting 6")});
    EXPECT_TRUE(rig.controls[Player(1)].settings.empty()) << "no setting stands in for the unknown one";
    EXPECT_EQ(rig.controls.Setting(Player(2), ImageSetting::TransitionA), 7) << "the list plays on";
}

TEST(StepPlayer, TheCursorPlaysOneStatementAtATimeAndMovePlayerIsUnmapped) {
    TourContent content;
    Rig rig(content);
    rig.engine.State().Layout640 = false;
    // A scale and an offset that would visibly shift 520 if they were applied; the control has to
    // end up at exactly 520 all the same.
    rig.engine.State().LayoutScaleX = 1.1;
    rig.engine.State().LayoutOffsetX = 50;
    Statement move;
    move.kind = StatementKind::MovePlayer;
    move.ctrlNo = 3;
    move.x = 520;
    Statement seeTime;
    seeTime.kind = StatementKind::SetSeeTime;
    seeTime.value = 5000;
    const StatementList list{move, seeTime};
    StepPlayer player(rig.engine);
    player.Start(list);
    // Set after Start(), which only places the cursor; the value therefore stands when the move
    // runs, and a move that wrote a default top would overwrite it.
    rig.controls[Player(3)].top = 77;
    ASSERT_TRUE(player.Next());
    EXPECT_DOUBLE_EQ(rig.controls[Player(3)].left, 520);
    EXPECT_DOUBLE_EQ(rig.controls[Player(3)].top, 77); // y not given: kept
    // Still 0, as the second statement has not been played: one Next() runs one statement.
    EXPECT_EQ(rig.engine.State().SeeTime, 0);
    ASSERT_TRUE(player.Next());
    EXPECT_EQ(rig.engine.State().SeeTime, 5000);
    EXPECT_FALSE(player.Next());
}

// ---- the real scripts ----------------------------------------------------------------------------

class Scripts : public testing::Test {
protected:
    // The scripts are read once for all tests of the fixture. A failure is only stored here, and
    // SetUp() then fails each test with its text, before a test body can use the empty pointer.
    static void SetUpTestSuite() {
        ContentResult result = ReadTourContent(QStringLiteral(TOUR_CONTENT_SOURCE_DIR));
        if (result.IsOk())
            content_ = std::make_unique<TourContent>(std::move(*result.content));
        else
            error_ = result.error ? result.error->ToString() : QStringLiteral("unknown error");
    }
    static void TearDownTestSuite() { content_.reset(); }
    void SetUp() override { ASSERT_TRUE(content_) << error_.toStdString(); }

    static std::unique_ptr<TourContent> content_;
    static QString error_;
};
std::unique_ptr<TourContent> Scripts::content_;
QString Scripts::error_;

TEST_F(Scripts, Group7PlaysItsWholeCycle) {
    Rig rig(*content_);
    std::vector<std::pair<int, double>> reveals;
    // Records the player and the seconds since the narration began. Other controls are filtered
    // out because their index could be mistaken for a player's number.
    rig.controls.onReveal = [&](ControlId id) {
        if (id.name == ControlName::BitmapPlayer)
            reveals.emplace_back(id.index, rig.clock.Now() - rig.engine.State().NarrationStart);
    };
    rig.OpenGroup(7);
    rig.clock.Advance(1.0);
    // Firing the timer by hand plays the step that is due; the waits in it move the test clock, so
    // about 35 seconds of narration pass without real waiting.
    ASSERT_TRUE(rig.timers.Fire(7));
    EXPECT_TRUE(rig.sound.Played(kData + QStringLiteral("\\Topic25\\T25.wav")));
    // Player and second of each reveal, in order. Players 0 and 1 appear twice, so the order and
    // the count matter as much as the times.
    const std::vector<std::pair<int, double>> cues{{0, 0}, {1, 7.4}, {2, 18}, {0, 27.3}, {1, 35.1}};
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(reveals.size(), cues.size());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        EXPECT_EQ(reveals[i].first, cues[i].first) << i;
        EXPECT_NEAR(reveals[i].second, cues[i].second, 1e-3) << i;
    }
    EXPECT_DOUBLE_EQ(rig.controls[Player(0)].left, 160);
    EXPECT_EQ(rig.engine.State().SeeTime, 5000);

    rig.PlayUntilIdle(7);
    EXPECT_TRUE(rig.controls[Id(ControlName::Button, 4)].visible);
    EXPECT_EQ(rig.controls[Id(ControlName::Button, 2)].picture,
              kData + QStringLiteral("\\Topic25\\e&p_up.png"));
    EXPECT_EQ(rig.controls[Id(ControlName::TheStage)].picture,
              kData + QStringLiteral("\\Topic25\\purchse.png"));

    // A click on the first button plays its sub-topic, after which the button must show its
    // released picture again.
    rig.engine.Button_Click(1);
    rig.PlayUntilIdle(7);
    EXPECT_TRUE(rig.sound.Played(kData + QStringLiteral("\\Topic26\\T26.wav")));
    EXPECT_EQ(rig.controls[Id(ControlName::Button, 1)].picture,
              kData + QStringLiteral("\\Topic25\\i_up.png"));
    EXPECT_TRUE(rig.controls.violations.isEmpty());
}

// Groups 2, 3, 4 and 10 ask for the click sound too, but opening them marks them visited first, so
// only the first visit of groups 1 and 5 clicks.
TEST_F(Scripts, TheClickSoundIsHeardOnTheFirstVisitOfGroups1And5Only) {
    for (const MenuGroup& group : kMenuGroups) {
        const int g = group.TopicNo;
        // A new rig for each group, so no group counts as visited through an earlier round of the
        // loop.
        Rig rig(*content_);
        rig.OpenGroup(g);
        rig.PlayUntilIdle(g);
        // Compares both ways: groups 1 and 5 must play the sound, and the others must not.
        EXPECT_EQ(rig.sound.Played(kData + Text(kClickSound)), g == 1 || g == 5) << "group " << g;
        EXPECT_TRUE(rig.controls[Id(ControlName::Button, 1)].visible) << "group " << g;
    }
}

// Every group and every sub-topic, headless on the test clock: each step ends as its script says,
// every button gets its released picture back and no control outside the layout is addressed.
TEST_F(Scripts, EveryGroupAndEverySubTopicPlaysToItsEnd) {
    for (const MenuGroup& group : kMenuGroups) {
        const int g = group.TopicNo;
        ASSERT_FALSE(content_->groups[g].steps.empty()) << "no script for group " << g;
        Rig rig(*content_);
        rig.controls.pictureWidths[QStringLiteral("%1_head.png").arg(group.introTopic)] = 279;
        rig.OpenGroup(g);
        rig.clock.Advance(1.0);
        ASSERT_TRUE(rig.timers.Fire(g)) << "group " << g;
        // The first step leaves 5000 as the next time to play and its timer running, so a further
        // step is still to come.
        EXPECT_EQ(rig.engine.State().SeeTime, 5000) << "group " << g;
        EXPECT_TRUE(rig.timers.IsOn(g)) << "group " << g;
        EXPECT_TRUE(rig.sound.Played(kData + Text(group.introNarration))) << "group " << g;
        EXPECT_EQ(rig.PlayUntilIdle(g), 1) << "group " << g;
        EXPECT_TRUE(rig.controls[Id(ControlName::TheStage)].visible) << "group " << g;
        EXPECT_EQ(rig.controls[Id(ControlName::TheStage)].picture, kData + Text(group.stagePicture))
            << "group " << g;
        EXPECT_TRUE(rig.engine.State().Visited[g]) << "group " << g;

        const int buttons = SubTopicButtonCount(g);
        // All six buttons are looked at, not just those in use: in a group with four sub-topics,
        // buttons 5 and 6 must stay hidden.
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(rig.controls[Id(ControlName::Button, k)].visible, k <= buttons)
                << "group " << g << " button " << k;
        for (int k = 1; k <= buttons; ++k) {
            const SubTopicButton* button = FindSubTopicButton(g, k);
            ASSERT_TRUE(button);
            const QString released = kData + Text(button->releasedPicture);
            EXPECT_EQ(rig.controls[Id(ControlName::Button, k)].picture, released)
                << "group " << g << " button " << k;
            rig.engine.Button_Click(k);
            // Checked straight after the click and before any timer runs, as the pressed picture
            // is replaced once the sub-topic has ended.
            EXPECT_EQ(rig.controls[Id(ControlName::Button, k)].picture, kData + Text(button->pressedPicture));
            // Forgets what was played before, so the narration found below must come from this
            // button and not from an earlier one.
            rig.sound.Clear();
            EXPECT_EQ(rig.PlayUntilIdle(g), 1) << "group " << g << " button " << k;
            EXPECT_TRUE(rig.sound.Played(kData + Text(button->narration)))
                << "group " << g << " button " << k;
            EXPECT_EQ(rig.controls[Id(ControlName::Button, k)].picture, released)
                << "group " << g << " button " << k;
            EXPECT_EQ(rig.engine.State().PressedButton, 0) << "group " << g << " button " << k;
            EXPECT_TRUE(rig.controls[Id(ControlName::TheStage)].visible) << "group " << g << " button " << k;
        }
        EXPECT_TRUE(rig.controls.violations.isEmpty())
            << "group " << g << ": " << rig.controls.violations.join(QLatin1Char(' ')).toStdString();

        // Opened again, the group goes straight to its buttons without the click sound.
        rig.engine.MainBut_Click();
        // Without this, a click sound left from the first visit would be found below and fail
        // groups 1 and 5.
        rig.sound.Clear();
        rig.OpenGroup(g);
        EXPECT_EQ(rig.engine.State().SeeTime, 5000) << "group " << g;
        rig.PlayUntilIdle(g);
        EXPECT_FALSE(rig.sound.Played(kData + Text(kClickSound))) << "group " << g;
    }
}

// The stage walk gives each statement its meaning for the media generator (where each slide shows,
// and when). Played statement by statement beside the step player over every step of every script
// in both layouts, the two agree after each statement on which players show, what and where, and
// on the narration clock.
TEST_F(Scripts, TheStepPlayerAndTheStageWalkAgreeOnEveryStatement) {
    struct Step {
        QString name;
        // Points into the shared content, which lives until the fixture is torn down; the
        // statements are not copied.
        const StatementList* statements;
    };
    std::vector<Step> steps;
    for (const GroupScript& group : content_->groups)
        for (const auto& [seeTime, statements] : group.steps)
            steps.push_back({QStringLiteral("%1 step %2").arg(group.file).arg(seeTime), &statements});
    // Shared topics are also played on their own, besides being played wherever a group's step
    // calls them.
    for (const auto& [topic, statements] : content_->sharedTopics)
        steps.push_back({QStringLiteral("shared topic %1").arg(topic), &statements});
    ASSERT_FALSE(steps.empty());

    for (const bool layout640 : {true, false}) {
        for (const Step& step : steps) {
            // Each step starts from a fresh stage, so nothing shown by an earlier step can hide or
            // cause a difference.
            Rig rig(*content_);
            TourState& state = rig.engine.State();
            state.Layout640 = layout640;
            if (!layout640) {
                state.LayoutScaleX = state.LayoutScaleY = kMapScale800;
                state.LayoutOffsetX = state.LayoutOffsetY = kMapOffset800;
            }
            // Sets the narration's zero to the present moment, so that both clocks are compared
            // from the start of the step.
            state.NarrationStart = rig.clock.Now();
            StageObserver ignore;
            StageWalk walk(*content_, ignore);
            StepPlayer player(rig.engine);
            player.Start(*step.statements);
            for (const Statement& statement : *step.statements) {
                // The player goes first and the walk follows with the same statement. A statement
                // that plays a shared topic runs all of it within one Next(), so the walk has to
                // cover it in one Step() as well.
                ASSERT_TRUE(player.Next());
                walk.Step(statement);
                const std::string where = QStringLiteral("%1, line %2, %3 layout")
                                              .arg(step.name)
                                              .arg(statement.line)
                                              .arg(layout640 ? 640 : 800)
                                              .toStdString();
                EXPECT_NEAR(rig.clock.Now() - state.NarrationStart, walk.NarrationSeconds(), 1e-3) << where;
                for (int p = 0; p < TourEngine::kPlayerCount; ++p) {
                    const FakeControl& control = rig.controls[Player(p)];
                    const auto walked = walk.Players().find(p);
                    // A player the walk has not met yet counts as hidden, just like one it has
                    // hidden; picture and place are compared only while a player shows.
                    const bool shown = walked != walk.Players().end() && walked->second.shown;
                    ASSERT_EQ(control.visible, shown) << where << ", player " << p;
                    if (!shown)
                        continue;
                    const StagePlayer& expected = walked->second;
                    // Only coordinates marked as mapped are converted, and only in the 800 layout;
                    // the others, and all of them in the 640 layout, are compared as the script
                    // gives them.
                    const auto pixels = [&](const StageCoordinate& c) {
                        return c.mapped && !layout640 ? float(MappedTo800(c.value)) : float(c.value);
                    };
                    EXPECT_EQ(control.picture, kData + expected.picture) << where << ", player " << p;
                    EXPECT_NEAR(control.left, pixels(expected.x), 1e-3) << where << ", player " << p;
                    EXPECT_NEAR(control.top, pixels(expected.y), 1e-3) << where << ", player " << p;
                }
            }
            // The loop has played as many statements as the list holds, so the cursor must now
            // stand at its end.
            EXPECT_FALSE(player.Next()) << step.name.toStdString();
        }
    }
}

} // namespace
} // namespace tour
