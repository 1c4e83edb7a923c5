/*
 * Plays the tour engine against recording fakes and a clock moved by hand, so whole narrations run
 * through without a window, sound or real waiting. The fixture builds a TourEngine over a small
 * script, a test sends it the events a window would send, and Tick stands for one timer interval.
 * A tick that fires runs the whole step, waits included, before it returns. Whatever has to happen
 * in the middle of a step is therefore put on the clock with clock.At before the tick. The results
 * are read from the engine's state and from the pictures, settings and sound commands the fakes
 * recorded.
 */
#include "player/tourengine.h"

#include "content/tourcontent.h"
#include "player/fakecontrols.h"
#include "player/manualclock.h"
#include "player/recordingsound.h"
#include "player/timerbank.h"
#include "player/tourtesting.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace tour {
namespace {

using namespace testsupport;

const ControlId kStage{ControlName::TheStage};
const ControlId kTitle{ControlName::TopicArea};

// The released pictures of group 7's four buttons, with the picture of button n at index n - 1.
// The script and the expectations share this list. The pressed picture has _dn in place of _up, as
// i_up.png and i_dn.png.
const QStringList kGroup7Buttons{
    QStringLiteral("\\Topic25\\i_up.png"), QStringLiteral("\\Topic25\\e&p_up.png"),
    QStringLiteral("\\Topic25\\p&ap_up.png"), QStringLiteral("\\Topic25\\ir_up.png")};

// A small script in the shape of the real ones: group 7 (marked visited on opening) and group 1
// (which marks itself and plays the click sound in step 5000).
TourContent FixtureContent() {
    TourContent content;
    GroupScript& g7 = content.groups[7];
    g7.TopicNo = 7;
    // The waits name moments counted from the narration's start, not durations: Wait(18) after
    // Wait(7.4f) lasts 10.6 seconds. The closing SeeTime(5000) names the step that the next tick
    // plays.
    g7.steps[0] = {Start("\\Topic25\\T25.wav"),
                   Make(StatementKind::ResetSecondStyle),
                   Show(0, 205, 65, "\\Topic25\\T25s1p01.png"),
                   Reveal(0),
                   Wait(7.4f),
                   Show(1, 180, 140, "\\Topic25\\T25s1p02.png"),
                   Reveal(1),
                   Wait(18),
                   Make(StatementKind::Clearstage),
                   Wait(27.3f),
                   Show(0, 160, 80, "\\Topic25\\T25s2p01.png"),
                   Reveal(0),
                   Wait(41.5f),
                   Make(StatementKind::Clearstage),
                   SeeTime(5000)};
    // EndSequence switches the group's timer off, so after this step the group's screen stands
    // idle until a button is clicked.
    g7.steps[5000] = {Visited(7), Buttons(kGroup7Buttons), Make(StatementKind::Yield),
                      Make(StatementKind::EndSequence)};
    // Key 10000 is sub-topic 1 times kSubTopicStep. A step cut short still runs its remaining
    // statements, only without waiting, so the Restore and EndSequence at the end also release the
    // button after a stop.
    g7.steps[10000] = {Start("\\Topic26\\T26.wav"),
                       Show(0, 200, 70, "\\Topic26\\T26s1p01.png"),
                       Reveal(0),
                       Wait(12),
                       Show(1, 210, 170, "\\Topic26\\T26s1p02.png"),
                       Reveal(1),
                       Wait(35),
                       Make(StatementKind::Clearstage),
                       Restore(1, "\\Topic25\\i_up.png"),
                       Make(StatementKind::EndSequence)};
    // Sub-topic 2 has a narration of its own, which lets a test tell by the sound file which of
    // the two buttons was played.
    g7.steps[20000] = {Start("\\Topic28\\T28.wav"), Wait(20), Make(StatementKind::Clearstage),
                       Restore(2, "\\Topic25\\e&p_up.png"), Make(StatementKind::EndSequence)};
    GroupScript& g6 = content.groups[6];
    g6.TopicNo = 6;
    g6.steps[0] = {Start("\\Topic31\\T31.wav"), Wait(30.5f), Make(StatementKind::Clearstage), Visited(6),
                   SeeTime(5000)};
    // This step opens no narration, so its Wait(36) still counts from the start of T31.wav. The
    // introduction ends at 30.5 and the next tick comes one second later, which leaves 4.5 seconds
    // in which the buttons are shown while the step is still waiting.
    g6.steps[5000] = {
        Buttons({QStringLiteral("\\Topic31\\writchek.png"), QStringLiteral("\\Topic31\\paydep.png")}),
        Wait(36), Make(StatementKind::EndSequence)};
    g6.steps[10000] = {Start("\\Topic32\\T32.wav"), Wait(20), Make(StatementKind::Clearstage),
                       Restore(1, "\\Topic31\\writchek.png"), Make(StatementKind::EndSequence)};
    GroupScript& g1 = content.groups[1];
    g1.TopicNo = 1;
    g1.steps[0] = {Start("\\Topic13\\T13.wav"), Wait(27), Make(StatementKind::Clearstage), SeeTime(5000)};
    // The click has to come before Visited(1), because PlayWave is silent for a group already
    // marked. In the other order it would not be heard even on the first visit.
    g1.steps[5000] = {Click(1), Visited(1),
                      Buttons({QStringLiteral("\\Topic13\\71up.png"), QStringLiteral("\\Topic13\\72up.png")}),
                      Make(StatementKind::Yield), Make(StatementKind::EndSequence)};
    return content;
}

class Engine : public testing::Test {
protected:
    void SetUp() override { Build(FixtureContent()); }

    // Replaces the engine and the script but keeps the fakes, so clock, sounds and controls carry
    // over from the engine before. A test that builds a second time resets those it depends on
    // itself.
    void Build(TourContent script) {
        content = std::move(script);
        engine = std::make_unique<TourEngine>(controls, sound, clock, timers, content);
        // Picture and sound names are joined to this folder. It is set here for the tests that
        // open a group without calling StartUp.
        engine->State().DataDir = kData;
    }
    TourState& state() { return engine->State(); }

    // Opens a group from the main menu as a click on its hot spot and the end of the background's
    // reveal do.
    void OpenGroup(int group) {
        // The click alone only begins the reveal of the background; the group's timer comes on
        // when the reveal is reported finished. Without that second call a tick would find the
        // timer off.
        engine->HotSpot_Click(group);
        EXPECT_EQ(controls.Setting(Id(ControlName::Background), ImageSetting::StartReveal), 1);
        engine->Background_TransitionFinished();
    }
    // One interval passes and the group's timer ticks, if it is on.
    bool Tick(int timer) {
        // The clock moves before the timer fires, so a step begins one second after the call. That
        // is the 1 in times such as kStart + 1 + 5, which means five seconds into the step. The
        // second passes even when the timer is off and Tick returns false.
        clock.Advance(1.0);
        return timers.Fire(timer);
    }
    int TimersOn() const {
        // Timers are numbered from 1: a group's timer has the group's number, and timer 11 belongs
        // to the opening.
        int on = 0;
        for (int t = 1; t <= TimerBank::kTimerCount; ++t)
            on += timers.IsOn(t) ? 1 : 0;
        return on;
    }

    // The engine keeps references to these objects, so they are declared before it and are
    // destroyed after it.
    FakeControls controls;
    RecordingSound sound;
    ManualClock clock{kStart};
    TimerBank timers{0};
    TourContent content;
    std::unique_ptr<TourEngine> engine;
};

// ---- waits ---------------------------------------------------------------------------------------

TEST_F(Engine, AWaitWhoseTargetHasPassedGivesOnePassOfEventProcessing) {
    // The narration began ten seconds ago, so a target of 4 seconds passed six seconds ago.
    state().NarrationStart = kStart - 10;
    int handled = 0;
    // A queued call runs only when events are processed, so it shows whether the wait gave the
    // event loop a turn although there was nothing left to wait for.
    QMetaObject::invokeMethod(
        qApp, [&] { ++handled; }, Qt::QueuedConnection);
    engine->Wait_till(4);
    EXPECT_EQ(handled, 1);               // pending events were processed
    EXPECT_EQ(controls.activeChecks, 1); // exactly one pass
    EXPECT_EQ(clock.wakeRequests, 0);    // and no sleep
    EXPECT_DOUBLE_EQ(clock.Now(), kStart);
}

TEST_F(Engine, AWaitSleepsUntilTheClockReachesItsTargetWithTheGroupTimerOff) {
    state().TopicNo = 7;
    timers.SetOn(7, true);
    state().NarrationStart = kStart;
    bool timerOnDuringWait = true;
    // Looks at the timer at 3 of the 7.4 seconds, from inside the wait. The flag starts out true,
    // so the expectation fails as well if this call never runs.
    clock.At(kStart + 3, [&] { timerOnDuringWait = timers.IsOn(7); });
    engine->Wait_till(7.4f);
    EXPECT_FALSE(timerOnDuringWait);
    EXPECT_TRUE(timers.IsOn(7)); // switched on again when the wait ends
    // The float 7.4f is not exactly 7.4, hence the tolerance.
    EXPECT_NEAR(clock.Now(), kStart + 7.4, 1e-4);
    EXPECT_LE(clock.wakeRequests, 3); // woken at the deadline, not polled
}

TEST_F(Engine, AWaitWithoutAGroupTouchesNoTimer) {
    // No topic is set here, so the wait has no group timer to switch off and on again. Timer 4
    // stands for one that is none of its business and must come through unchanged.
    timers.SetOn(4, true);
    state().NarrationStart = kStart;
    engine->Wait_till(2);
    EXPECT_TRUE(timers.IsOn(4));
    EXPECT_EQ(TimersOn(), 1);
}

TEST_F(Engine, ANarrationAcrossMidnightEndsItsWait) {
    // The clock counts the seconds of the day and starts again at midnight. Two seconds after
    // 86399.5 would be 86401.5, which is 1.5 once the 86400 seconds of a day are taken off; a
    // plain comparison with the target would never be met.
    clock.Set(86399.5);
    engine->StartTopics(QStringLiteral("\\Topic25\\T25.wav"));
    engine->Wait_till(2);
    EXPECT_NEAR(clock.Now(), 1.5, 1e-6);
}

TEST_F(Engine, AClickOnTheStageEndsTheWaitAtOnceAndTheRestOfTheStepPassesWithoutWaiting) {
    state().NarrationStart = kStart;
    clock.At(kStart + 3, [&] { engine->Stage_Click(); });
    engine->Wait_till(20);
    EXPECT_NEAR(clock.Now(), kStart + 3, 1e-6);
    EXPECT_TRUE(state().AbortFlag);
    EXPECT_EQ(sound.commands.back().second, SoundCommand::Stop);
    // The abort stays in force until a new sound is started, so a later wait of the same step
    // returns without moving the clock.
    engine->Wait_till(40);
    EXPECT_NEAR(clock.Now(), kStart + 3, 1e-6);
    // Stopping also turns the transitions of all twelve players off, so that what is left of the
    // step does not play its effects. StartTopics turns them on again.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(controls.Setting(Player(i), ImageSetting::TransitionSwitch), 0) << i;
}

TEST_F(Engine, LosingTheFocusDuringAWaitAbortsItAndStopsTheSound) {
    state().TopicNo = 7;
    state().NarrationStart = kStart;
    timers.SetOn(7, true);
    // Only the window's state changes here; FocusLost is not called. The wait finds the loss by
    // its own check when it is next woken.
    clock.At(kStart + 2, [&] { controls.active = false; });
    engine->Wait_till(30);
    EXPECT_NEAR(clock.Now(), kStart + 2, 1e-6);
    EXPECT_TRUE(state().AbortFlag);
    EXPECT_GE(sound.Count(SoundCommand::Stop), 2); // AbortTopic and the handler itself
    // The handler switched the timer off; the wait switches it on again so the step runs out.
    EXPECT_TRUE(timers.IsOn(7));
}

// Where nothing gives the new window the focus, it was never active and has lost nothing: the
// opening and the narrations play on; once the window has been active, losing it aborts as ever.
TEST_F(Engine, AWindowThatWasNeverActiveHasNotLostTheFocus) {
    state().TopicNo = 7;
    state().NarrationStart = kStart;
    timers.SetOn(7, true);
    controls.active = false;
    engine->Wait_till(30);
    EXPECT_NEAR(clock.Now(), kStart + 30, 1e-4);
    EXPECT_FALSE(state().AbortFlag);
    EXPECT_EQ(sound.Count(SoundCommand::Stop), 0);

    // A window manager that gives the focus later changes nothing for the wait that runs.
    clock.At(kStart + 32, [&] { controls.active = true; });
    // The wait has to have seen the window active at 32 before the loss at 34 can count. It then
    // ends six seconds before its target of 40.
    clock.At(kStart + 34, [&] { controls.active = false; });
    engine->Wait_till(40);
    EXPECT_NEAR(clock.Now(), kStart + 34, 1e-4); // the loss after the first activation aborts
    EXPECT_TRUE(state().AbortFlag);
}

TEST_F(Engine, AWindowActivatedByItsEventHasLostTheFocusWhenItIsNoLongerActive) {
    state().NarrationStart = kStart;
    controls.active = false;
    // The event alone is enough to make the focus check apply; no wait has seen the window active
    // before. The wait below therefore ends on its first look, with the clock still at kStart.
    engine->Activated(); // the activation came, and the window is no longer the active one
    engine->Wait_till(30);
    EXPECT_NEAR(clock.Now(), kStart, 1e-6);
    EXPECT_TRUE(state().AbortFlag);
}

TEST_F(Engine, TheFocusLossHandlerStopsTheGroupsTimerAndActivationOnlySendsCommand10) {
    state().TopicNo = 3;
    state().PressedButton = 2;
    timers.SetOn(3, true);
    engine->FocusLost();
    EXPECT_FALSE(timers.IsOn(3));
    EXPECT_TRUE(state().AbortFlag);
    EXPECT_EQ(state().PressedButton, 0);
    // Going back to the main menu leaves group 3 and drops the step that the focus loss held back.
    // That is why the activation finds nothing to switch on.
    engine->MainBut_Click(); // the user goes back to the main menu before returning to the tour
    // Removes the commands of the focus loss and of the return to the menu, so that the one
    // command counted below is the activation's.
    sound.Clear();
    engine->Activated();
    ASSERT_EQ(sound.commands.size(), 1u);
    EXPECT_EQ(sound.commands[0].second, SoundCommand::Activate);
    EXPECT_EQ(TimersOn(), 0);
}

// In the interval between two steps no wait runs that would switch the group's timer on again, so
// a step that a focus loss held back there plays once the window is active again.
TEST_F(Engine, AStepHeldBackByAFocusLossPlaysWhenTheWindowIsActiveAgain) {
    OpenGroup(7);
    ASSERT_TRUE(Tick(7)); // the introduction; the buttons are next
    engine->FocusLost();
    EXPECT_FALSE(Tick(7));
    engine->Activated();
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(controls[Button(4)].visible);
    EXPECT_FALSE(timers.IsOn(7));

    // An idle group screen stays idle.
    engine->FocusLost();
    engine->Activated();
    EXPECT_EQ(TimersOn(), 0);

    // A chosen sub-topic plays with its button still pressed, and a click on it stops it.
    engine->Button_Click(1);
    engine->FocusLost();
    engine->Activated();
    // FocusLost had set this to 0, and the activation puts it back together with the step. The
    // click four seconds into the narration is taken as a stop because a button counts as pressed.
    EXPECT_EQ(state().PressedButton, 1);
    clock.At(clock.Now() + 1 + 4, [&] { engine->Button_Click(1); });
    ASSERT_TRUE(Tick(7));
    // The sub-topic did begin before it was cut short. Its remaining statements then released the
    // button and ended the sequence, as the next three lines show.
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\Topic26\\T26.wav")));
    EXPECT_EQ(controls[Button(1)].picture, kData + kGroup7Buttons[0]);
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_FALSE(timers.IsOn(7));
}

// A sub-topic chosen after the focus loss, before the activation arrived (with the click that
// brought the window back), is the one that plays: the step held back is dropped.
TEST_F(Engine, AStepChosenBeforeTheActivationArrivesIsNotReplacedByTheOneHeldBack) {
    OpenGroup(7);
    ASSERT_TRUE(Tick(7)); // the introduction
    ASSERT_TRUE(Tick(7)); // the buttons
    engine->Button_Click(1);
    engine->FocusLost();
    ASSERT_FALSE(timers.IsOn(7));
    engine->Button_Click(2);
    // The second click finds no button pressed, since the focus loss cleared it, and so it starts
    // its sub-topic instead of stopping one. The timer is on again before the activation arrives.
    ASSERT_TRUE(timers.IsOn(7));
    ASSERT_EQ(state().PressedButton, 2);
    engine->Activated();
    EXPECT_EQ(state().PressedButton, 2);
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\Topic28\\T28.wav")));
    EXPECT_FALSE(sound.Played(kData + QStringLiteral("\\Topic26\\T26.wav")));
}

// Activation resumes only a timer that nothing has switched on since the focus loss: one that is
// on keeps its interval and its step, instead of being begun again with the step held back.
TEST_F(Engine, ATimerSwitchedOnSinceTheFocusLossIsLeftAsItIsOnActivation) {
    OpenGroup(7);
    ASSERT_TRUE(Tick(7)); // the introduction
    ASSERT_TRUE(Tick(7)); // the buttons
    engine->Button_Click(1);
    engine->FocusLost(); // holds back sub-topic 1
    ASSERT_EQ(state().PressedButton, 0);
    timers.SetOn(7, true); // as a step of its own would switch it on
    engine->Activated();
    // This is the visible difference between the two outcomes: had the activation begun the
    // held-back step, button 1 would count as pressed again.
    EXPECT_EQ(state().PressedButton, 0) << "the held-back sub-topic is not put back";
    EXPECT_TRUE(timers.IsOn(7));
}

// ---- pictures ------------------------------------------------------------------------------------

TEST_F(Engine, PicturesArePlacedForTheLayout) {
    struct Row {
        const char* name;
        bool layout640;
        // Chooses ShowBitmapNew, which takes its coordinates as they are, in place of ShowBitmap,
        // which maps them to the layout.
        bool unmapped;
        double left;
        double top;
    };
    // Both procedures take y before x, so the call with 100, 200 means top 100 and left 200. In
    // the larger layout ShowBitmap gives 200 * 1.1 + 50 = 270 and 100 * 1.1 + 50 = 160, while
    // ShowBitmapNew stays at 200 and 100 in both.
    const Row rows[] = {
        {"ShowBitmap 640", true, false, 200, 100},
        {"ShowBitmap 800", false, false, 270, 160},
        {"ShowBitmapNew 640", true, true, 200, 100},
        {"ShowBitmapNew 800", false, true, 200, 100},
    };
    for (const Row& row : rows) {
        state().Layout640 = row.layout640;
        state().LayoutScaleX = state().LayoutScaleY = row.layout640 ? 1.0 : 1.1;
        state().LayoutOffsetX = state().LayoutOffsetY = row.layout640 ? 0 : 50;
        if (row.unmapped)
            engine->ShowBitmapNew(0, 100, 200, QStringLiteral("\\Topic13\\T13S1P01.png"), {}, 0);
        else
            engine->ShowBitmap(0, 100, 200, QStringLiteral("\\Topic13\\T13S1P01.png"));
        EXPECT_DOUBLE_EQ(controls[Player(0)].left, row.left) << row.name;
        EXPECT_DOUBLE_EQ(controls[Player(0)].top, row.top) << row.name;
        EXPECT_EQ(controls[Player(0)].picture, kData + QStringLiteral("\\Topic13\\T13S1P01.png")) << row.name;
        EXPECT_FALSE(controls[Player(0)].visible) << row.name; // the script reveals it
    }
}

TEST_F(Engine, ShowBitmapDuringAnAbortOnlyRaisesHighestPictureAndClearstageClearsUpToIt) {
    // Begins with no picture recorded as the highest, so the 5 below can only come from the
    // ShowBitmap call.
    engine->Clearstage();
    engine->AbortTopic();
    // While aborted, the call loads and places nothing but still records its player number. The
    // next Clearstage then covers the players the step would have used.
    engine->ShowBitmap(5, 100, 200, QStringLiteral("\\Topic25\\T25s1p01.png"));
    EXPECT_EQ(state().HighestPicture, 5);
    EXPECT_TRUE(controls[Player(5)].picture.isEmpty());
    EXPECT_DOUBLE_EQ(controls[Player(5)].left, 0.0);
    // ShowBitmapNew does not look at the abort.
    engine->ShowBitmapNew(2, 60, 150, QStringLiteral("\\Topic13\\T13S1P02.png"), {}, 0);
    EXPECT_EQ(controls[Player(2)].picture, kData + QStringLiteral("\\Topic13\\T13S1P02.png"));
    controls[Id(ControlName::TextPlayer, 5)].visible = true;
    controls[Player(5)].visible = true;
    engine->Clearstage();
    // Player 5 is reached only because HighestPicture stayed at 5: the later ShowBitmapNew on
    // player 2 raises the mark where needed but does not lower it.
    EXPECT_FALSE(controls[Id(ControlName::TextPlayer, 5)].visible);
    EXPECT_FALSE(controls[Player(5)].visible);
    EXPECT_TRUE(controls[Player(2)].picture.isEmpty());
    // The value -1 means that no player has been used since the last clearing.
    EXPECT_EQ(state().HighestPicture, -1);
}

TEST_F(Engine, ClearstageEmptiesAndResetsThePlayersItUsedAndASecondOneOnlyHidesTheStage) {
    state().profile = kSlowProfile;
    controls[kStage].visible = true;
    for (int i = 0; i <= 3; ++i) {
        engine->ShowBitmap(i, 100, 200, QStringLiteral("\\Topic25\\T25s1p01.png"));
        // These values differ from those of the slow profile, 27 against 3 and 15 against 5, so
        // the checks below show that Clearstage really wrote the settings back.
        controls.SetSetting(Player(i), ImageSetting::TransitionStyle, 27);
        controls.SetSetting(Player(i), ImageSetting::TransitionB, 15);
        controls.SetVisible(Player(i), true);
    }
    engine->Clearstage();
    EXPECT_FALSE(controls[kStage].visible);
    for (int i = 0; i <= 3; ++i) {
        const FakeControl& player = controls[Player(i)];
        EXPECT_FALSE(player.visible) << i;
        EXPECT_TRUE(player.picture.isEmpty()) << i;
        EXPECT_EQ(player.settings.at(ImageSetting::TransitionStyle), 3) << i; // the slow DefaultStyle
        EXPECT_EQ(player.settings.at(ImageSetting::TransitionA), 20) << i;
        EXPECT_EQ(player.settings.at(ImageSetting::TransitionB), 5) << i;
        EXPECT_EQ(player.width, 10) << i;
        EXPECT_EQ(player.height, 10) << i;
    }
    // Player 4 lies above the highest picture, 3, and its setting has never been written, which
    // reads as -999 here.
    EXPECT_EQ(controls.Setting(Player(4), ImageSetting::TransitionStyle), -999); // beyond HighestPicture
    controls[kStage].visible = true;
    controls.SetSetting(Player(0), ImageSetting::TransitionB, 8);
    // The first call set HighestPicture back to -1, so this one has no player to clear. The 8
    // written just before would have become 5 again if player 0 had been reset.
    engine->Clearstage();
    EXPECT_FALSE(controls[kStage].visible);
    EXPECT_EQ(controls.Setting(Player(0), ImageSetting::TransitionB), 8); // untouched
}

TEST_F(Engine, ClearstageWithAHighestPictureAbove11ClearsOnlyPlayer0) {
    // There are only players 0 to 11, so 14 is a mark that cannot be cleared up to.
    state().HighestPicture = 14;
    controls[Player(1)].picture = QStringLiteral("kept");
    engine->Clearstage();
    EXPECT_TRUE(controls.violations.isEmpty()) << controls.violations.join(QLatin1Char(' ')).toStdString();
    // A width of 10 is what Clearstage leaves on a player it has cleared. Player 1 keeps its
    // picture, which shows that the mark is not simply cut down to 11.
    EXPECT_EQ(controls[Player(0)].width, 10);
    EXPECT_EQ(controls[Player(1)].picture, QStringLiteral("kept"));
}

TEST_F(Engine, EndSequenceEndsTheGroupsPlaybackAndDoesNothingWithoutAGroup) {
    // Without a group the call returns before it touches the pressed button, and the stage stays
    // hidden.
    state().PressedButton = 2;
    engine->EndSequence();
    EXPECT_EQ(state().PressedButton, 2);
    EXPECT_FALSE(controls[kStage].visible);
    EXPECT_TRUE(controls[kStage].picture.isEmpty());

    // EndSequence works from TopicNo. The fixture gives group 9 no steps, yet its timer goes off
    // and its stage picture is shown.
    state().TopicNo = 9;
    timers.SetOn(9, true);
    engine->EndSequence();
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_FALSE(timers.IsOn(9));
    EXPECT_EQ(controls[kStage].picture, kData + QStringLiteral("\\Topic45\\reports.png"));
    EXPECT_TRUE(controls[kStage].visible);
}

TEST_F(Engine, KillTimersLeavesAllElevenOff) {
    for (int t = 1; t <= TimerBank::kTimerCount; ++t)
        timers.SetOn(t, true);
    engine->KillTimers();
    EXPECT_EQ(TimersOn(), 0);
}

TEST_F(Engine, TheTitlePictureIsCentredForTheLayout) {
    // Half of 280 is 140, so the title's left edge lies at 320 - 140 = 180 in the 640 layout and
    // at 400 - 140 = 260 in the 800 layout.
    controls.pictureWidths[QStringLiteral("25_head.png")] = 280;
    engine->ShowTopicName(QStringLiteral("/Topic25/25_head.png"));
    EXPECT_DOUBLE_EQ(controls[kTitle].left, 320 - 140);
    EXPECT_DOUBLE_EQ(controls[kTitle].top, 20);
    EXPECT_EQ(controls.Setting(kTitle, ImageSetting::SecondStyle), 6);
    EXPECT_TRUE(controls[kTitle].visible);
    state().Layout640 = false;
    // The screen's scale changes together with the layout; the half width taken off below must
    // still be 140 pixels.
    controls.twipsPerPixel = 12;
    engine->ShowTopicName(QStringLiteral("/Topic25/25_head.png"));
    EXPECT_DOUBLE_EQ(controls[kTitle].left, 400 - 140);
}

// ---- narration -----------------------------------------------------------------------------------

TEST_F(Engine, StartTopicsOpensThenReadsTheClockThenPlays) {
    // Both are set beforehand so that the test can see StartTopics lift the abort and give the
    // normal pointer back.
    state().AbortFlag = true;
    controls.busy = true;
    engine->StartTopics(QStringLiteral("\\Topic25\\T25.wav"));
    // Opening comes first and the clock is read between the two commands. The time a file takes to
    // load is therefore not counted as narration, and the cues stay in step with what is heard.
    ASSERT_EQ(sound.commands.size(), 2u);
    EXPECT_EQ(sound.commands[0],
              std::make_pair(kData + QStringLiteral("\\Topic25\\T25.wav"), SoundCommand::Open));
    EXPECT_EQ(sound.commands[1].second, SoundCommand::Play);
    EXPECT_DOUBLE_EQ(state().NarrationStart, kStart);
    EXPECT_FALSE(state().AbortFlag);
    EXPECT_FALSE(controls.busy);
    EXPECT_EQ(controls.Setting(Player(11), ImageSetting::TransitionSwitch), 1);
    EXPECT_EQ(controls.Setting(Player(11), ImageSetting::TransitionStyle), 36);

    clock.Advance(5);
    engine->StartTopics(QString()); // no narration: the clock keeps its start
    EXPECT_DOUBLE_EQ(state().NarrationStart, kStart);
    EXPECT_EQ(sound.commands.size(), 2u);
}

TEST_F(Engine, PlayWaveLeavesTheNarrationClockAndIsSilentForAVisitedGroup) {
    state().NarrationStart = kStart - 3;
    engine->PlayWave(QStringLiteral("\\generic\\clickt.wav"), 5);
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\generic\\clickt.wav")));
    EXPECT_DOUBLE_EQ(state().NarrationStart, kStart - 3);
    sound.Clear();
    state().Visited[5] = true;
    state().AbortFlag = true;
    // A visited group hears nothing, but the call still lifts the abort. A step that starts with
    // the click and no narration would otherwise pass its waits as if it were stopped.
    engine->PlayWave(QStringLiteral("\\generic\\clickt.wav"), 5);
    EXPECT_TRUE(sound.events.empty());
    EXPECT_FALSE(state().AbortFlag);
}

// ---- sub-topic buttons ---------------------------------------------------------------------------

TEST_F(Engine, AddTopicButtonStacksTheButtonsFromTheLayoutTable) {
    struct Row {
        const char* name;
        bool layout640;
        int count;
        std::vector<int> tops;
    };
    // Each column begins at a top that depends on the count and goes down by 54: four buttons give
    // 113, 167, 221 and 275. The 800 layout begins the same column 45 lower, at 158, and keeps the
    // spacing.
    const Row rows[] = {
        {"two", true, 2, {170, 224}},
        {"three", true, 3, {137, 191, 245}},
        {"four", true, 4, {113, 167, 221, 275}},
        {"four at 800", false, 4, {158, 212, 266, 320}},
        {"five", true, 5, {83, 137, 191, 245, 299}},
        {"six", true, 6, {59, 113, 167, 221, 275, 329}},
    };
    for (const Row& row : rows) {
        FakeControls fresh;
        // A new engine with new controls for each row keeps the buttons of a longer row from
        // showing up in a shorter one. It also takes over the ticks of the shared timers, so no
        // timer may be fired in this test.
        TourEngine engine2(fresh, sound, clock, timers, content);
        engine2.State().Layout640 = row.layout640;
        // The braces make a list with one element, the count itself, not a list of that length.
        // The pictures follow from index 1, which is the form AddTopicButton expects.
        QVariantList pics{row.count};
        for (int i = 1; i <= row.count; ++i)
            pics.append(QStringLiteral("/data\\b%1.png").arg(i));
        engine2.AddTopicButton(pics);
        for (int i = 1; i <= 6; ++i) {
            const bool used = i <= row.count;
            EXPECT_EQ(fresh[Button(i)].visible, used) << row.name << " button " << i;
            if (used) {
                EXPECT_DOUBLE_EQ(fresh[Button(i)].top, row.tops[i - 1]) << row.name << " button " << i;
                EXPECT_EQ(fresh[Button(i)].picture, QStringLiteral("/data\\b%1.png").arg(i)) << row.name;
            }
        }
    }
}

TEST_F(Engine, AddTopicButtonWithACountOutside2To6ShowsNothing) {
    // The numbers just outside the range, zero, and a text that is not a number. Nothing becomes
    // visible in any of these cases, so they can share one engine.
    for (const QVariant& count : {QVariant(1), QVariant(7), QVariant(0), QVariant(QStringLiteral("four"))}) {
        engine->AddTopicButton({count, QStringLiteral("a"), QStringLiteral("b")});
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(controls[Button(i)].visible) << count.toString().toStdString();
    }
    // A count larger than the list leaves the missing pictures empty rather than failing.
    engine->AddTopicButton({3, QStringLiteral("a")});
    EXPECT_TRUE(controls[Button(3)].visible);
    EXPECT_TRUE(controls[Button(3)].picture.isEmpty());
}

TEST_F(Engine, ASubTopicButtonStartsItsStepWithItsPressedPicture) {
    state().TopicNo = 7;
    // Switched on to show that a button click first switches off timers that do not belong to the
    // group and then starts the group's own.
    timers.SetOn(11, true);
    // Button 3 leads to step 3 * 10000 = 30000. The fixture's group 7 has no such step, and the
    // click is accepted all the same, so the choice does not depend on the script holding it.
    engine->Button_Click(3);
    EXPECT_EQ(state().SeeTime, 30000);
    EXPECT_EQ(state().PressedButton, 3);
    EXPECT_EQ(controls[Button(3)].picture, kData + QStringLiteral("\\Topic25\\p&ap_dn.png"));
    EXPECT_TRUE(timers.IsOn(7));
    EXPECT_FALSE(timers.IsOn(11)); // KillTimers
}

TEST_F(Engine, AButtonWithoutASubTopicRecordsItselfAndTheNextClickOnlyStops) {
    state().TopicNo = 4; // group 4 has two sub-topics
    // The button is recorded as pressed although no step was started, so SeeTime stays 0 and no
    // timer comes on. A click that finds any button recorded only stops and clears the record,
    // which is why the click after next is the one that starts something.
    engine->Button_Click(3);
    EXPECT_EQ(state().SeeTime, 0);
    EXPECT_EQ(state().PressedButton, 3);
    EXPECT_EQ(TimersOn(), 0);
    EXPECT_TRUE(controls[Button(3)].picture.isEmpty());
    engine->Button_Click(1); // only stops
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_EQ(TimersOn(), 0);
    engine->Button_Click(1); // now starts
    EXPECT_EQ(state().SeeTime, 10000);
    EXPECT_TRUE(timers.IsOn(4));
}

// ---- whole cycles --------------------------------------------------------------------------------

TEST_F(Engine, AGroupPlaysItsIntroductionThenShowsItsButtonsThenASubTopic) {
    controls.pictureWidths[QStringLiteral("25_head.png")] = 280;
    OpenGroup(7);
    // The busy pointer is shown from the click on the hot spot and goes away when the step starts
    // its narration, as the check after the first tick shows.
    EXPECT_TRUE(controls.busy);
    EXPECT_EQ(state().TopicNo, 7);
    EXPECT_EQ(state().SeeTime, 0);
    EXPECT_TRUE(state().Visited[7]);
    EXPECT_TRUE(timers.IsOn(7));
    EXPECT_EQ(controls[kTitle].picture, kData + QStringLiteral("/Topic25/25_head.png"));
    EXPECT_EQ(controls.windowPicture, kData + QStringLiteral("\\generic\\plain640.bmp"));
    EXPECT_TRUE(controls[Id(ControlName::MainBut)].visible);
    EXPECT_TRUE(controls[Id(ControlName::QuitBut, 0)].visible);
    EXPECT_FALSE(controls[Id(ControlName::HotSpot, 7)].visible);
    EXPECT_EQ(controls.Setting(Id(ControlName::Background), ImageSetting::StartReveal), 0);

    // Each picture appears when the narration reaches its cue.
    std::vector<std::pair<QString, double>> shown;
    // Set after the group was opened, so it sees only the reveals of the steps. The time noted is
    // the one since the narration's start, the measure the script's waits use.
    controls.onReveal = [&](ControlId id) {
        if (id.name == ControlName::BitmapPlayer)
            shown.emplace_back(controls[id].picture, clock.Now() - state().NarrationStart);
    };
    ASSERT_TRUE(Tick(7));
    EXPECT_FALSE(controls.busy);
    // The introduction reveals pictures at 0, 7.4 and 27.3 seconds. The waits until 18 and 41.5
    // lead to a Clearstage and add no entry.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[1].second, 7.4, 1e-3);
    EXPECT_NEAR(shown[2].second, 27.3, 1e-3);
    EXPECT_EQ(shown[2].first, kData + QStringLiteral("\\Topic25\\T25s2p01.png"));
    EXPECT_EQ(state().SeeTime, 5000);
    EXPECT_TRUE(timers.IsOn(7));

    ASSERT_TRUE(Tick(7));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(controls[Button(i)].picture, kData + kGroup7Buttons[i - 1]);
    EXPECT_FALSE(timers.IsOn(7));
    EXPECT_EQ(controls[kStage].picture, kData + QStringLiteral("\\Topic25\\purchse.png"));
    EXPECT_TRUE(controls[kStage].visible);

    // The stage picture that EndSequence put up has to go before the sub-topic shows its own
    // pictures.
    engine->Button_Click(1);
    EXPECT_FALSE(controls[kStage].visible);
    // The tick plays the sub-topic to its end, so by the time it returns the button is already
    // released and the timer is off.
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\Topic26\\T26.wav")));
    EXPECT_EQ(controls[Button(1)].picture, kData + kGroup7Buttons[0]); // released again
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_FALSE(timers.IsOn(7));
    EXPECT_TRUE(controls.violations.isEmpty());
}

TEST_F(Engine, AClickDuringTheIntroductionLeadsToTheButtonsOneIntervalLater) {
    OpenGroup(7);
    clock.At(kStart + 1 + 5, [&] { engine->Stage_Click(); });
    const double before = clock.Now();
    ASSERT_TRUE(Tick(7));
    // One second for the interval and five until the click. The remaining waits, up to 41.5, take
    // no time.
    EXPECT_NEAR(clock.Now() - before, 1 + 5, 1e-3); // no wait after the click
    // The stop does not jump out of the step: the statements left are still run, and the last of
    // them sets the next step.
    EXPECT_EQ(state().SeeTime, 5000);
    EXPECT_TRUE(timers.IsOn(7));
    EXPECT_FALSE(controls[Player(1)].picture.contains(QStringLiteral("T25s1p02")));
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(controls[Button(4)].visible);
}

// The click of step 5000 plays on its own sound object, opened at start-up: the stop that cut the
// introduction short, and the narrations opened and closed since, never reach it.
TEST_F(Engine, TheClickAfterAStoppedIntroductionPlaysOnItsOwnSoundObjectLoadedAtStartUp) {
    engine->StartUp(kData, true);
    const QString click = kData + QStringLiteral("\\generic\\clickt.wav");
    // The first field tells the click's sound object from the narration's. Exactly one such event
    // means the click sound is loaded once, at start-up.
    const RecordingSound::Event opened{true, click, SoundCommand::Open};
    EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), opened), 1);
    engine->Stage_Click(); // the opening is cut short: straight to the main menu
    ASSERT_TRUE(Tick(11));
    OpenGroup(1);
    // The time is taken from the clock as it stands, since the opening has already used one
    // interval: one second for the tick and two into the narration, well before the introduction's
    // wait until 27.
    clock.At(clock.Now() + 1 + 2, [&] { engine->Stage_Click(); });
    // The list compared below then begins with group 1's introduction and contains nothing from
    // start-up or the opening.
    sound.Clear();
    ASSERT_TRUE(Tick(1)); // the introduction, stopped after two seconds
    ASSERT_TRUE(Tick(1)); // step 5000
    const QString intro = kData + QStringLiteral("\\Topic13\\T13.wav");
    const std::vector<RecordingSound::Event> expected{
        {false, intro, SoundCommand::Open},
        {false, intro, SoundCommand::Play},
        {false, intro, SoundCommand::Stop},
        {true, click, SoundCommand::Play}, // not opened again: loaded since the start-up
    };
    EXPECT_EQ(sound.events, expected);
    // Closing the narration on the way back to the menu leaves the click's sound object open.
    engine->MainBut_Click();
    EXPECT_TRUE(
        std::none_of(sound.events.begin(), sound.events.end(), [](const RecordingSound::Event& event) {
            return event.click && event.command != SoundCommand::Play;
        }));
}

TEST_F(Engine, AGroupOpenedTwiceSkipsItsIntroductionAndItsClickSound) {
    OpenGroup(1);
    EXPECT_FALSE(state().Visited[1]); // group 1 marks itself in step 5000
    ASSERT_TRUE(Tick(1));
    ASSERT_TRUE(Tick(1));
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\generic\\clickt.wav")));
    EXPECT_TRUE(state().Visited[1]);

    engine->MainBut_Click();
    sound.Clear();
    // Group 1 is marked by now, so it opens at step 5000 and a single tick brings up its buttons.
    // The same mark keeps the click in that step silent.
    OpenGroup(1);
    EXPECT_EQ(state().SeeTime, 5000);
    ASSERT_TRUE(Tick(1));
    EXPECT_FALSE(sound.Played(kData + QStringLiteral("\\generic\\clickt.wav")));
    EXPECT_FALSE(sound.Played(kData + QStringLiteral("\\Topic13\\T13.wav")));
    EXPECT_TRUE(controls[Button(2)].visible);
    EXPECT_FALSE(controls.busy); // the pointer is given back though no narration started
}

TEST_F(Engine, AClickOnAButtonDuringItsSubTopicStopsItAndTheNextClickRestartsIt) {
    OpenGroup(7);
    Tick(7);
    Tick(7);
    engine->Button_Click(1);
    // Starts out false, so the check after the tick also proves that the click came while the
    // sub-topic was playing.
    bool pressedWhilePlaying = false;
    clock.At(clock.Now() + 1 + 4, [&] {
        pressedWhilePlaying = controls[Button(1)].picture.endsWith(QStringLiteral("i_dn.png"));
        engine->Button_Click(1);
    });
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(pressedWhilePlaying);
    // The picture is put back by the Restore at the end of the step, which runs even though the
    // step was stopped.
    EXPECT_EQ(controls[Button(1)].picture, kData + kGroup7Buttons[0]);
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_FALSE(timers.IsOn(7)); // stopped, nothing else started

    // No button counts as pressed any more, so the same click that stopped the sub-topic before
    // now starts it from its first statement.
    engine->Button_Click(1);
    EXPECT_EQ(state().SeeTime, 10000);
    sound.Clear();
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\Topic26\\T26.wav"))); // from its beginning
}

TEST_F(Engine, AnotherButtonDuringASubTopicStopsItRestoresItAndTheSecondClickStartsTheNewOne) {
    OpenGroup(7);
    Tick(7);
    Tick(7);
    engine->Button_Click(1);
    // Button 1 is still recorded as pressed, so a click on any button, even another one, only
    // stops the running sub-topic. Button 2 needs a second click.
    clock.At(clock.Now() + 1 + 4, [&] { engine->Button_Click(2); });
    ASSERT_TRUE(Tick(7));
    EXPECT_EQ(controls[Button(1)].picture, kData + kGroup7Buttons[0]);
    EXPECT_EQ(state().SeeTime, 10000); // an abort never changes SeeTime
    engine->Button_Click(2);
    EXPECT_EQ(state().SeeTime, 20000);
    EXPECT_EQ(controls[Button(2)].picture, kData + QStringLiteral("\\Topic25\\e&p_dn.png"));
}

TEST_F(Engine, AButtonPressedWhileStep5000StillWaitsStartsItsSubTopic) {
    OpenGroup(6);
    Tick(6);
    EXPECT_EQ(state().SeeTime, 5000);
    // Step 5000 shows the buttons, then waits until 36 s; the user does not wait for it.
    clock.At(clock.Now() + 1 + 2, [&] { engine->Button_Click(1); });
    const double before = clock.Now();
    ASSERT_TRUE(Tick(6));
    EXPECT_NEAR(clock.Now() - before, 1 + 2, 1e-3);
    // No button was pressed when the click came, so it starts a sub-topic instead of stopping one.
    // The choice is made while the old step is suspended in its wait; that step's EndSequence must
    // then leave the new SeeTime, the pressed button and the running timer alone.
    EXPECT_EQ(state().SeeTime, 10000);
    EXPECT_EQ(state().PressedButton, 1);
    EXPECT_TRUE(timers.IsOn(6));
    ASSERT_TRUE(Tick(6));
    EXPECT_TRUE(sound.Played(kData + QStringLiteral("\\Topic32\\T32.wav")));
    EXPECT_EQ(controls[Button(1)].picture, kData + QStringLiteral("\\Topic31\\writchek.png"));
    EXPECT_FALSE(timers.IsOn(6));
    EXPECT_TRUE(controls[kStage].visible);
}

TEST_F(Engine, ReturningToTheMainMenuDuringAWaitLeavesEveryTimerOffAndTopicNo0) {
    OpenGroup(7);
    clock.At(kStart + 1 + 10, [&] {
        // Shows that the way back to the menu switches off every timer, not just the one of the
        // group being left.
        timers.SetOn(11, true);
        engine->MainBut_Click();
    });
    ASSERT_TRUE(Tick(7));
    // The click runs inside the wait of group 7's step. When the wait returns, it would normally
    // switch the group's timer on again; with the group left it must not, or the introduction
    // would go on behind the main menu.
    EXPECT_EQ(TimersOn(), 0);
    EXPECT_EQ(state().TopicNo, 0);
    EXPECT_EQ(state().PressedButton, 0);
    EXPECT_EQ(controls.windowPicture, kData + QStringLiteral("\\generic\\main640.bmp"));
    EXPECT_FALSE(controls[Id(ControlName::MainBut)].visible);
    EXPECT_FALSE(controls[kTitle].visible);
    for (int group = 1; group <= 10; ++group)
        EXPECT_TRUE(controls[Id(ControlName::HotSpot, group)].visible) << group;
    EXPECT_TRUE(controls[Id(ControlName::BigQuit)].visible);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(controls[Button(i)].visible);
    EXPECT_GE(sound.Count(SoundCommand::Close), 1);
}

// Group 6's step 5000 waits with its buttons shown; inside that wait the user goes back to the main
// menu and picks group 7 before its background is revealed. When the old step runs out, its
// EndSequence must not end group 7 before it has started (its stage picture, the pointer).
TEST_F(Engine, AStepEndingWhileAnotherGroupsBackgroundIsRevealedLeavesThatGroupAlone) {
    OpenGroup(6);
    Tick(6);
    ASSERT_EQ(state().SeeTime, 5000);
    clock.At(clock.Now() + 1 + 2, [&] {
        engine->MainBut_Click();
        engine->HotSpot_Click(7);
    });
    ASSERT_TRUE(Tick(6));
    EXPECT_EQ(state().TopicNo, 7);
    EXPECT_FALSE(controls[kStage].visible);
    EXPECT_TRUE(controls.busy);
    // Group 6's step has run out and group 7 has not begun, so no timer may be on until the reveal
    // is finished.
    EXPECT_EQ(TimersOn(), 0);
    engine->Background_TransitionFinished();
    EXPECT_TRUE(timers.IsOn(7));
    EXPECT_EQ(state().SeeTime, 0);
}

TEST_F(Engine, AGroupLeftWhileItsBackgroundWasRevealedDoesNotStart) {
    engine->HotSpot_Click(7);
    // The reveal goes on after the user has left, and its end is still reported. Leaving has
    // dropped the pending start, so that report opens nothing.
    engine->MainBut_Click();
    engine->Background_TransitionFinished();
    EXPECT_EQ(TimersOn(), 0);
    EXPECT_FALSE(controls.busy);
    // A reveal that no hot spot started opens nothing either.
    state().TopicNo = 7;
    engine->Background_TransitionFinished();
    EXPECT_EQ(TimersOn(), 0);
}

// ---- start-up, keys, shutdown --------------------------------------------------------------------

TEST_F(Engine, TheSplashRevealTimesTheMachine) {
    struct Row {
        const char* name;
        double revealSeconds;
        int defaultStyle;
    };
    // The two rows lie on either side of the limit: a first reveal of 1.5 seconds still counts as
    // fast and gives style 36, one of 1.6 seconds gives the slow style 3.
    for (const Row& row : {Row{"fast", 1.5, 36}, Row{"slow", 1.6, 3}}) {
        FakeControls fresh;
        TimerBank freshTimers(0);
        TourEngine splash(fresh, sound, clock, freshTimers, content);
        // A reveal of the fake controls takes no time by itself, so this moves the clock while
        // player 0 is being revealed. The engine sees the difference as the machine's speed.
        fresh.onReveal = [&](ControlId id) {
            if (id == Player(0))
                clock.Advance(row.revealSeconds);
        };
        // The folder is given with a slash at its end, which must not appear in the names built
        // from it.
        splash.StartUp(QStringLiteral("/opt/rovex/"), true);
        EXPECT_EQ(splash.State().profile.DefaultStyle, row.defaultStyle) << row.name;
        EXPECT_EQ(fresh.Setting(Player(3), ImageSetting::TransitionStyle), row.defaultStyle) << row.name;
        EXPECT_EQ(fresh[Player(0)].picture, QStringLiteral("/opt/rovex\\Topic1\\T01S1P01.png")) << row.name;
        EXPECT_DOUBLE_EQ(fresh[Player(0)].left, 35) << row.name;
        EXPECT_DOUBLE_EQ(fresh[Player(0)].top, 40) << row.name;
        EXPECT_EQ(fresh.windowPicture, QStringLiteral("/opt/rovex\\generic\\flat640.bmp")) << row.name;
        EXPECT_TRUE(freshTimers.IsOn(11)) << row.name;
    }
    // The opening's narration is already loaded during start-up, although it is played only when
    // timer 11 ticks.
    EXPECT_EQ(sound.commands.front(),
              std::make_pair(QStringLiteral("/opt/rovex\\Topic1\\T1.wav"), SoundCommand::Open));
}

TEST_F(Engine, The800LayoutMovesTheStageAndTheMainMenuButton) {
    engine->StartUp(QStringLiteral("/opt/rovex"), false);
    EXPECT_DOUBLE_EQ(controls[kStage].left, 220);
    EXPECT_DOUBLE_EQ(controls[kStage].top, 90);
    EXPECT_DOUBLE_EQ(controls[Id(ControlName::MainBut)].left, 500);
    EXPECT_EQ(controls.windowPicture, QStringLiteral("/opt/rovex\\generic\\flat800.bmp"));
    // The first picture's place goes through the layout as well: 35 * 1.1 + 50 = 88.5.
    EXPECT_DOUBLE_EQ(controls[Player(0)].left, 35 * 1.1 + 50);
}

TEST_F(Engine, TheOpeningSequencePlaysAgainstTheClockAndEndsOnTheMainMenu) {
    engine->StartUp(QStringLiteral("/opt/rovex"), true);
    std::vector<double> cues;
    // Set after StartUp, so the first picture, which start-up reveals itself, is not among the
    // nine cues below.
    controls.onReveal = [&](ControlId id) {
        if (id.name == ControlName::BitmapPlayer)
            cues.push_back(clock.Now() - state().NarrationStart);
    };
    ASSERT_TRUE(Tick(11));
    EXPECT_TRUE(sound.Played(QStringLiteral("/opt/rovex\\Topic1\\T1.wav")));
    const std::vector<double> expected{7.3, 14.6, 19.8, 24.8, 32.8, 38, 41.8, 45.3, 48.9};
    ASSERT_EQ(cues.size(), expected.size());
    for (std::size_t i = 0; i < cues.size(); ++i)
        EXPECT_NEAR(cues[i], expected[i], 1e-3) << i;
    // The last picture appears at 48.9, but the opening goes on until its final wait ends at 60.4.
    // Only then is the main menu built.
    EXPECT_NEAR(clock.Now() - state().NarrationStart, 60.4, 1e-3);
    EXPECT_FALSE(timers.IsOn(11));
    EXPECT_EQ(controls.windowPicture, QStringLiteral("/opt/rovex\\generic\\main640.bmp"));
    EXPECT_EQ(controls[Id(ControlName::Background)].picture,
              QStringLiteral("/opt/rovex\\generic\\small.bmp"));
    EXPECT_TRUE(controls[Id(ControlName::HotSpot, 1)].visible);
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(controls[Player(i)].visible) << i;
}

TEST_F(Engine, AClickDuringTheOpeningBringsUpTheMainMenuAtOnce) {
    engine->StartUp(QStringLiteral("/opt/rovex"), false);
    // Ten seconds into the opening, between the cues at 7.3 and 14.6. The tick must end at that
    // very moment, with the menu already built.
    clock.At(kStart + 1 + 10, [&] { engine->Stage_Click(); });
    ASSERT_TRUE(Tick(11));
    EXPECT_NEAR(clock.Now(), kStart + 1 + 10, 1e-3);
    EXPECT_EQ(controls.windowPicture, QStringLiteral("/opt/rovex\\generic\\main800.bmp"));
    EXPECT_TRUE(controls[Id(ControlName::BigQuit)].visible);
    EXPECT_FALSE(timers.IsOn(11));
}

// A click on the first picture, before the opening's first tick, skips the opening as well; its
// narration then does not start behind the main menu.
TEST_F(Engine, AClickBeforeTheOpeningStartsSkipsItWithoutItsNarration) {
    engine->StartUp(QStringLiteral("/opt/rovex"), true);
    engine->Stage_Click();
    const double before = clock.Now();
    ASSERT_TRUE(Tick(11));
    // Only the timer's own interval passes; none of the opening's waits takes any time.
    EXPECT_NEAR(clock.Now() - before, 1, 1e-3);
    EXPECT_TRUE(controls[Id(ControlName::HotSpot, 1)].visible);
    EXPECT_FALSE(timers.IsOn(11));
    // Start-up has already opened this file, so Played has to mean the play command and not the
    // opening.
    EXPECT_FALSE(sound.Played(QStringLiteral("/opt/rovex\\Topic1\\T1.wav")));
}

TEST_F(Engine, AGroupChosenDuringTheOpeningsLastWaitStartsOnlyWithItsBackground) {
    engine->StartUp(QStringLiteral("/opt/rovex"), true);
    // At 58 seconds the last picture has been shown and the step waits for 60.4. The click ends
    // that wait from inside, and the opening then runs out without starting group 7 or switching
    // its own timer on again.
    clock.At(kStart + 1 + 58, [&] { engine->HotSpot_Click(7); });
    ASSERT_TRUE(Tick(11));
    EXPECT_FALSE(timers.IsOn(7));
    EXPECT_FALSE(timers.IsOn(11));
    engine->Background_TransitionFinished();
    EXPECT_TRUE(timers.IsOn(7));
    EXPECT_EQ(state().SeeTime, 0);
}

TEST_F(Engine, CtrlRShowsTheVersionAndOtherKeysDoNothing) {
    engine->KeyPress('r');
    engine->KeyPress(13);
    EXPECT_TRUE(controls.versionBoxes.isEmpty());
    // Ctrl+R arrives as character code 18, as R is the eighteenth letter. The plain letter and the
    // Enter key, code 13, must not bring up the box.
    engine->KeyPress(18);
    EXPECT_EQ(controls.versionBoxes, QStringList{QStringLiteral("Rovex rev. 1.0.1 (11/21)")});
}

TEST_F(Engine, TheLeaveButtonsCloseTheWindowAndClosingEndsAWaitAtOnce) {
    // The button only asks the window to close. The engine goes on working until Closing is
    // called, which is why a group can still be opened below.
    engine->Leave_Click();
    EXPECT_TRUE(controls.closed);
    OpenGroup(7);
    clock.At(kStart + 1 + 3, [&] { engine->Closing(); });
    ASSERT_TRUE(Tick(7));
    EXPECT_NEAR(clock.Now(), kStart + 1 + 3, 1e-3);
    // The wait that Closing cut short belongs to a group that is still open, and would normally
    // switch its timer on again. Once closed, it must not.
    EXPECT_EQ(TimersOn(), 0);
    EXPECT_EQ(sound.commands.back().second, SoundCommand::Close);
    EXPECT_FALSE(timers.Fire(7));
}

// ---- pause and mute ------------------------------------------------------------------------------

namespace pausing {

// What a viewer sees and hears of group 7's introduction and buttons, with the moment of each
// (seconds after the narration start, and on the clock), and the timers after each tick.
struct Record {
    // The control with its picture as one text, then the two times.
    std::vector<std::tuple<QString, double, double>> reveals;
    std::vector<RecordingSound::Event> sounds;
    std::vector<bool> timerAfterTick;
    double end = 0.0;
};

} // namespace pausing

TEST_F(Engine, APauseHoldsTheNarrationItsClockAndItsWaitsAndResumeGoesOnExactlyThere) {
    OpenGroup(7);
    std::vector<std::pair<double, double>> shown; // after the narration start, on the clock
    controls.onReveal = [&](ControlId id) {
        if (id.name == ControlName::BitmapPlayer)
            shown.emplace_back(clock.Now() - state().NarrationStart, clock.Now());
    };
    // The three flags start out opposite to what is expected, so a callback that never ran would
    // be noticed.
    bool markDuring = false;
    bool soundHeldDuring = false;
    bool timerDuring = true;
    clock.At(kStart + 1 + 3, [&] { engine->KeyPress('p'); });
    // Thirty seconds after the pause began. Small and capital P do the same, so this resumes.
    clock.At(kStart + 1 + 3 + 30, [&] {
        markDuring = controls.pausedMark;
        soundHeldDuring = sound.paused;
        timerDuring = timers.IsOn(7);
        engine->KeyPress('P');
    });
    ASSERT_TRUE(Tick(7));
    ASSERT_EQ(shown.size(), 3u);
    const double expected[] = {0.0, 7.4, 27.3};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].first, expected[i], 1e-3) << i;
        // The narration's start is moved on by the length of the pause. The picture due at 7.4
        // therefore still counts as 7.4 after the start, but appears at kStart + 1 + 7.4 + 30. The
        // first picture came before the pause and is not shifted.
        EXPECT_NEAR(shown[i].second, kStart + 1 + expected[i] + (expected[i] > 3 ? 30 : 0), 1e-3) << i;
    }
    EXPECT_NEAR(clock.Now(), kStart + 1 + 41.5 + 30, 1e-3);
    EXPECT_TRUE(markDuring);
    EXPECT_TRUE(soundHeldDuring);
    EXPECT_FALSE(timerDuring); // the wait switched it off, as it always does
    EXPECT_FALSE(controls.pausedMark);
    EXPECT_FALSE(sound.paused);
    EXPECT_EQ(sound.Count(SoundCommand::Stop), 0);

    // Between two steps the timer's interval is held too: no tick while paused.
    ASSERT_TRUE(timers.IsOn(7));
    engine->KeyPress('p');
    EXPECT_TRUE(engine->IsPaused());
    // The timer still counts as on but does not fire: a pause holds it, whereas a wait or a focus
    // loss switches it off.
    EXPECT_FALSE(Tick(7));
    EXPECT_TRUE(timers.IsOn(7));
    engine->KeyPress('p');
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(controls[Button(4)].visible);
}

// Keys pressed back to back (a pause of no length, mute on and off) leave every wait, tick,
// picture and sound of a whole introduction where it was without them.
TEST_F(Engine, WithoutAPauseOrMuteTheStepsWaitsAndTimersAreAsBefore) {
    // Plays group 7's introduction and buttons once from a clean start and returns what was seen
    // and heard, so that a run with the keys can be compared with one without them.
    const auto play = [&](bool pressKeys) {
        // Assigned in place, because the engine refers to this very object.
        controls = FakeControls();
        Build(FixtureContent());
        clock.Set(kStart);
        sound.Clear();
        pausing::Record record;
        controls.onReveal = [&](ControlId id) {
            record.reveals.emplace_back(ControlText(id) + controls[id].picture,
                                        clock.Now() - state().NarrationStart, clock.Now());
        };
        // One moment between two cues, one exactly at the cue of the second picture, and one after
        // the first Clearstage, where a shifted clock or a lost wake-up would show most easily.
        if (pressKeys)
            for (const double t : {0.5, 7.4, 20.0}) {
                clock.At(kStart + 1 + t, [&] {
                    engine->KeyPress('P');
                    engine->KeyPress('p');
                    engine->KeyPress('M');
                    engine->KeyPress('m');
                });
            }
        OpenGroup(7);
        for (int tick = 0; tick < 2; ++tick) {
            EXPECT_TRUE(Tick(7));
            record.timerAfterTick.push_back(timers.IsOn(7));
        }
        record.sounds = sound.events;
        record.end = clock.Now();
        // The hook refers to the local record and must not stay set once this call has returned.
        controls.onReveal = nullptr;
        return record;
    };
    const pausing::Record plain = play(false);
    const pausing::Record pressed = play(true);
    // Two empty records would be equal as well; this makes sure there is something to compare.
    ASSERT_GE(plain.reveals.size(), 3u);
    EXPECT_EQ(pressed.reveals, plain.reveals);
    EXPECT_EQ(pressed.sounds, plain.sounds);
    EXPECT_EQ(pressed.timerAfterTick, plain.timerAfterTick);
    EXPECT_DOUBLE_EQ(pressed.end, plain.end);
    EXPECT_FALSE(sound.muted);
    EXPECT_FALSE(controls.pausedMark);
}

TEST_F(Engine, AFocusLossDuringAPauseCountsOnlyOnceItEnds) {
    struct Case {
        const char* name;
        bool activeAgainBeforeResume;
        bool aborted;
    };
    for (const Case& c :
         {Case{"still away when resumed", false, true}, Case{"back before resuming", true, false}}) {
        SCOPED_TRACE(c.name);
        Build(FixtureContent());
        clock.Set(kStart);
        sound.Clear();
        controls.active = true;
        // The engine is a new one, so it has to learn that the window has been active before a
        // loss of the focus can count.
        engine->Activated();
        OpenGroup(7);
        bool abortedDuring = true;
        clock.At(kStart + 1 + 3, [&] {
            engine->KeyPress('p');
            controls.active = false;
            engine->FocusLost(); // the window's own report; the wait's check comes after
        });
        // The pause lasts from 3 to 20 seconds into the step, 17 seconds in all. In the second
        // case the window is active again before the key is pressed.
        clock.At(kStart + 1 + 20, [&] {
            abortedDuring = state().AbortFlag || sound.Count(SoundCommand::Stop) > 0;
            if (c.activeAgainBeforeResume) {
                controls.active = true;
                engine->Activated();
            }
            engine->KeyPress('p');
        });
        ASSERT_TRUE(Tick(7));
        EXPECT_FALSE(abortedDuring);
        // Still away, the loss takes effect at the resume and the step ends at 20. Back in time,
        // it is forgotten and the step plays its full 41.5 seconds plus the 17 of the pause, which
        // makes 58.5.
        EXPECT_EQ(sound.Count(SoundCommand::Stop) > 0, c.aborted);
        // Cut short at the resume, the step ran out at once; otherwise it played to its end.
        EXPECT_NEAR(clock.Now(), kStart + 1 + (c.aborted ? 20 : 41.5 + 17), 1e-3);
        controls.active = true;
    }
}

TEST_F(Engine, AClickWhilePausedLeavesThePauseAndActsAsAlways) {
    OpenGroup(7);
    clock.At(kStart + 1 + 3, [&] { engine->KeyPress('p'); });
    // The wait stands still at three seconds of narration, yet the click must get through to it:
    // it ends the pause and stops the step, with no second click needed.
    clock.At(kStart + 1 + 10, [&] { engine->Stage_Click(); });
    ASSERT_TRUE(Tick(7));
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_FALSE(controls.pausedMark);
    EXPECT_FALSE(sound.paused);
    EXPECT_NEAR(clock.Now(), kStart + 1 + 10, 1e-3); // the click cut the step short there
    EXPECT_EQ(state().SeeTime, 5000);
    ASSERT_TRUE(Tick(7));
    EXPECT_TRUE(controls[Button(4)].visible);
}

TEST_F(Engine, MMutesAndUnmutesAndPPausesOnlyAPlayingSequence) {
    QList<bool> choices;
    // Collects what the engine passes on, so the test sees that each change is reported once and
    // in order.
    engine->onMutedChanged = [&](bool muted) { choices << muted; };
    engine->KeyPress('m');
    EXPECT_TRUE(sound.muted);
    engine->KeyPress('M');
    EXPECT_FALSE(sound.muted);
    EXPECT_EQ(choices, (QList<bool>{true, false}));
    // On an idle screen there is nothing to hold.
    engine->KeyPress('p');
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_FALSE(controls.pausedMark);
}

} // namespace
} // namespace tour
