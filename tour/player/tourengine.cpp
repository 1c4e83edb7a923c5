#include "player/tourengine.h"

#include "content/catalogue.h"
#include "content/tourcontent.h"
#include "layout/windowlayout.h"
#include "player/clock.h"
#include "player/soundbackend.h"
#include "player/startuprules.h"
#include "player/stepplayer.h"
#include "player/timerbank.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>
#include <utility>

namespace tour {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kTitleTop = 20;
constexpr int kTitleCentre640 = 320;
constexpr int kTitleCentre800 = 400;
constexpr int kTitleSecondStyle = 6;
constexpr int kResetTransitionA = 20;
constexpr int kResetTransitionB = 5;
constexpr int kClearedPlayerSize = 10;
// How often a paused wait looks at the clock by itself; the end of a pause wakes it at once.
constexpr double kPausedWakeSeconds = 3600.0;
// Groups whose opening marks them visited at once; the others mark themselves in their scripts.
constexpr std::array<bool, TourState::kGroupCount + 1> kVisitedOnOpening{
    false, false, true, true, true, false, false, true, false, true, true};

} // namespace

TourEngine::TourEngine(TourControls& controls, SoundBackend& sound, Clock& clock, TimerBank& timers,
                       const TourContent& content)
    : controls_(controls)
    , sound_(sound)
    , clock_(clock)
    , timers_(timers)
    , content_(content)
    , captions_(controls, clock) {
    timers_.SetTickHandler([this](int timer) { Timer_Tick(timer); });
}

// ---- start-up ------------------------------------------------------------------------------------

void TourEngine::StartUp(const QString& programDir, bool layout640) {
    state_.AbortFlag = false;
    state_.PressedButton = 0;
    state_.DataDir = DataDirFromProgramDir(programDir);
    SetButtonEffects();
    state_.Layout640 = layout640;
    if (!layout640) {
        state_.LayoutOffsetX = kMapOffset800;
        state_.LayoutOffsetY = kMapOffset800;
        state_.LayoutScaleX = kMapScale800;
        state_.LayoutScaleY = kMapScale800;
        controls_.Move({ControlName::TheStage}, kStageLeft800, kStageTop800);
        controls_.Move({ControlName::MainBut}, kMainButLeft800, std::nullopt);
    }
    LoadBackground(0);
    sound_.SetFileName(state_.DataDir + Text(kOpeningNarration));
    sound_.SendCommand(SoundCommand::Open);
    sound_.OpenClick(state_.DataDir + Text(kClickSound));
    SplashScreen();
    timers_.SetOn(TimerBank::kOpeningTimer, true);
}

void TourEngine::SplashScreen() {
    controls_.SetSetting(Player(kSplash.CtrlNo), ImageSetting::TransitionStyle, kSplash.TransitionStyle);
    controls_.SetSetting(Player(kSplash.CtrlNo), ImageSetting::TransitionB, kSplash.TransitionB);
    const double t0 = clock_.Now();
    ShowBitmap(kSplash.CtrlNo, kSplash.y, kSplash.x, Text(kSplash.picture));
    controls_.SetVisible(Player(kSplash.CtrlNo), true);
    state_.profile = ProfileForReveal(SecondsAfter(t0, clock_.Now()));
    KillEffects();
}

void TourEngine::LoadBackground(int MenuType) {
    const Background* background = FindBackground(MenuType);
    if (!background)
        return;
    if (background->loadsSmallBackground)
        controls_.SetPicture({ControlName::Background}, state_.DataDir + Text(kSmallBackground));
    controls_.SetWindowPicture(state_.DataDir +
                               Text(state_.Layout640 ? background->picture640 : background->picture800));
}

void TourEngine::PlayOpening() {
    for (const OpeningRow& row : kOpeningSequence) {
        Wait_till(row.time);
        switch (row.action) {
        case OpeningAction::StartNarration:
            state_.NarrationStart = clock_.Now();
            // An abort before this first tick (a click on the first picture) skips the whole
            // opening; its narration would otherwise play on behind the main menu.
            if (!state_.AbortFlag) {
                sound_.SendCommand(SoundCommand::Play);
                captions_.NarrationStarted(state_.DataDir + Text(kOpeningNarration), state_.NarrationStart);
            }
            break;
        case OpeningAction::Clearstage:
            Clearstage();
            break;
        case OpeningAction::Show:
            ShowBitmap(row.CtrlNo, row.y, row.x, Text(row.picture));
            controls_.SetVisible(Player(row.CtrlNo), true);
            break;
        case OpeningAction::BuildMain:
            BuildMain();
            break;
        case OpeningAction::LoadBackground:
            LoadBackground(row.menuType);
            break;
        case OpeningAction::TimerOff:
            timers_.SetOn(TimerBank::kOpeningTimer, false);
            break;
        }
    }
}

// ---- procedures of the scripts -------------------------------------------------------------------

void TourEngine::StartTopics(const QString& wavFile) {
    if (!wavFile.isEmpty()) {
        sound_.SetFileName(state_.DataDir + wavFile);
        sound_.SendCommand(SoundCommand::Open);
        state_.NarrationStart = clock_.Now();
        sound_.SendCommand(SoundCommand::Play);
        captions_.NarrationStarted(state_.DataDir + wavFile, state_.NarrationStart);
    }
    state_.AbortFlag = false;
    SetTransitionSwitchOnAllPlayers(true);
    KillEffects();
    controls_.SetBusyCursor(false);
}

void TourEngine::PlayWave(const QString& wavFile, int SectionNumber) {
    const bool visited = IsGroup(SectionNumber) && state_.Visited[SectionNumber];
    if (!wavFile.isEmpty() && !visited) {
        // On the click's own sound object, which the narration's stop a moment ago left alone.
        sound_.OpenClick(state_.DataDir + wavFile);
        sound_.PlayClick();
    }
    state_.AbortFlag = false;
    SetTransitionSwitchOnAllPlayers(true);
}

// A wait handles the window's events, so these handlers can run while a step is suspended here,
// and leave behind for it:
//
//   handler                        what the suspended step finds when the wait returns
//   Stage_Click                    AbortFlag set, narration stopped: the wait returns on its next
//                                  pass; the rest of the step runs aborted (no ShowBitmap) up to
//                                  the next StartTopics or PlayWave
//   FocusLost (also the wait's     as Stage_Click, and the group's timer off; the wait switches it
//   own check of the window)       on again (GroupTimerResumes, AfterWait)
//   Activated                      nothing for the step; a step held back between two steps by a
//                                  focus loss is resumed (GroupTimerResumes, OnActivation)
//   Button_Click                   a button pressed already: as Stage_Click. Otherwise timers off,
//                                  stage cleared, the chosen sub-topic pending (ChosenDuringWait)
//                                  on the group's timer; the step is aborted and its EndSequence
//                                  does nothing
//   MainBut_Click                  every timer off, TopicNo 0, aborted: no timer comes on again
//                                  and the step's EndSequence finds no group
//   HotSpot_Click                  (main menu only: the opening's last wait, or after
//                                  MainBut_Click) TopicNo is the new group, its reveal pending
//                                  (BackgroundReveal): the wait does not switch its timer on
//   Background_TransitionFinished  the pending group starts: SeeTime set, its timer on; its first
//                                  tick may come inside this wait
//   Timer_Tick                     another timer's step, played to its end or to its own wait
//                                  inside this one; never the ticking timer's own (TimerBank)
//   KeyPress                       the version box, a modal loop of its own
//   Leave_Click, Closing           closed: this and every other wait return at once, no timer
//                                  comes on again and no group starts
void TourEngine::Wait_till(float DestTime) {
    const int group = state_.TopicNo;
    if (IsGroup(group))
        timers_.SetOn(group, false);
    // Every pass handles the window's pending events and looks at the clock; between passes the
    // wait sleeps in the event loop until the next event arrives or the clock wakes it at the
    // deadline. Readings are taken as time since the narration start, so a narration that runs
    // across midnight ends its waits like any other.
    bool firstPass = true;
    while (!closed_) {
        QCoreApplication::processEvents(firstPass ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
        firstPass = false;
        // A window that has never been active has not lost the focus: where nothing gives a new
        // window the focus (a bare display, a desktop that refuses it to a program started from a
        // terminal), the tour plays on, and the check applies from the first activation.
        if (controls_.IsActiveWindow())
            windowHasBeenActive_ = true;
        else if (windowHasBeenActive_ && !paused_)
            FocusLost();
        captions_.Update();
        if (paused_) {
            // Nothing passes while paused: the wait sleeps until the pause ends (an event); the
            // clock is asked to look again only now and then.
            clock_.WakeAfter(kPausedWakeSeconds);
            continue;
        }
        const double elapsed = SecondsAfter(state_.NarrationStart, clock_.Now());
        if (elapsed >= DestTime || state_.AbortFlag)
            break;
        // A caption due before the target wakes the wait for it, so it keeps to the sound.
        clock_.WakeAfter(std::min(DestTime - elapsed, captions_.SecondsToNextChange()));
    }
    if (GroupTimerResumes(group, Resume::AfterWait))
        timers_.SetOn(group, true);
}

void TourEngine::ShowBitmap(int CtrlNo, int y, int x, const QString& Pic) {
    if (CtrlNo > state_.HighestPicture)
        state_.HighestPicture = CtrlNo;
    if (state_.AbortFlag)
        return;
    if (state_.Layout640) {
        controls_.Move(Player(CtrlNo), x, y);
    } else {
        // Computed in double precision and kept as single, as the layout's positions are.
        const float left = static_cast<float>(x * state_.LayoutScaleX + state_.LayoutOffsetX);
        const float top = static_cast<float>(y * state_.LayoutScaleY + state_.LayoutOffsetY);
        controls_.Move(Player(CtrlNo), left, top);
    }
    controls_.SetPicture(Player(CtrlNo), state_.DataDir + Pic);
}

void TourEngine::ShowBitmapNew(int CtrlNo, int y, int x, const QString& Pic, const QString& /*Txt*/,
                               int /*DisplayType*/) {
    if (CtrlNo > state_.HighestPicture)
        state_.HighestPicture = CtrlNo;
    controls_.Move(Player(CtrlNo), x, y);
    controls_.SetPicture(Player(CtrlNo), state_.DataDir + Pic);
}

void TourEngine::MakeVisible(int CtrlNo, int /*DisplayType*/) {
    controls_.SetVisible(Player(CtrlNo), true);
}

void TourEngine::SwapBitmap(int CtrlNo, const QString& Pic) {
    controls_.SetSetting(Player(CtrlNo), ImageSetting::TransitionStyle, 0);
    controls_.SetPicture(Player(CtrlNo), state_.DataDir + Pic);
}

void TourEngine::ShowTopicName(const QString& Pic) {
    const ControlId title{ControlName::TopicArea};
    controls_.Move(title, std::nullopt, kTitleTop);
    controls_.SetPicture(title, state_.DataDir + Pic);
    controls_.SetSetting(title, ImageSetting::SecondStyle, kTitleSecondStyle);
    const double centre = state_.Layout640 ? kTitleCentre640 : kTitleCentre800;
    const double width = static_cast<double>(controls_.WidthTwips(title)) / controls_.TwipsPerPixel();
    controls_.Move(title, centre - width / 2.0, std::nullopt);
    controls_.SetVisible(title, true);
}

void TourEngine::Clearstage() {
    const ControlId stage{ControlName::TheStage};
    if (controls_.IsVisible(stage))
        controls_.SetVisible(stage, false);
    if (state_.HighestPicture < 0)
        return;
    if (state_.HighestPicture >= kPlayerCount)
        state_.HighestPicture = 0;
    for (int i = 0; i <= state_.HighestPicture; ++i) {
        controls_.SetVisible(Player(i), false);
        controls_.SetPicture(Player(i), QString());
        ResetPlayerEffects(i);
        controls_.Resize(Player(i), kClearedPlayerSize, kClearedPlayerSize);
        controls_.SetVisible({ControlName::TextPlayer, i}, false);
    }
    state_.HighestPicture = -1;
    ProcessPendingEvents();
    controls_.SetVisible(stage, false);
}

void TourEngine::EndSequence() {
    const MenuGroup* group = FindMenuGroup(state_.TopicNo);
    // A step cut short for a sub-topic leaves the timer on for it; one that ends while another
    // group's background is being revealed leaves that group alone.
    if (!group || pending_.reason == PendingReason::ChosenDuringWait ||
        pending_.reason == PendingReason::BackgroundReveal)
        return;
    state_.PressedButton = 0;
    timers_.SetOn(state_.TopicNo, false);
    controls_.SetPicture({ControlName::TheStage}, state_.DataDir + Text(group->stagePicture));
    controls_.SetVisible({ControlName::TheStage}, true);
    // The group now waits for the user; a group opened again skips the narration whose start
    // would otherwise have given the default pointer back.
    controls_.SetBusyCursor(false);
}

void TourEngine::AbortTopic() {
    state_.AbortFlag = true;
    SetTransitionSwitchOnAllPlayers(false);
    sound_.SendCommand(SoundCommand::Stop);
    captions_.NarrationStopped();
    state_.PressedButton = 0;
}

void TourEngine::KillEffects() {
    for (int i = 0; i < kPlayerCount; ++i)
        ResetPlayerEffects(i);
    ProcessPendingEvents();
}

void TourEngine::KillTimers() {
    for (int timer = 1; timer <= TimerBank::kTimerCount; ++timer)
        timers_.SetOn(timer, false);
    ClearPending(PendingReason::FocusLoss);
    ProcessPendingEvents();
}

void TourEngine::KillButtons() {
    for (int button = 1; button <= kButtonCount; ++button)
        controls_.SetVisible({ControlName::Button, button}, false);
}

void TourEngine::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

// ---- menus ---------------------------------------------------------------------------------------

void TourEngine::BuildMain() {
    for (int group = 1; group <= TourState::kGroupCount; ++group)
        controls_.SetVisible({ControlName::HotSpot, group}, true);
    controls_.SetVisible({ControlName::BigQuit}, true);
    ProcessPendingEvents();
}

void TourEngine::ClearMain() {
    controls_.SetVisible({ControlName::BigQuit}, false);
    for (int group = 1; group <= TourState::kGroupCount; ++group)
        controls_.SetVisible({ControlName::HotSpot, group}, false);
}

void TourEngine::BuildSubMenu() {
    state_.NarrationStart = clock_.Now();
    LoadBackground(2);
    controls_.SetVisible({ControlName::MainBut}, true);
    controls_.SetVisible({ControlName::QuitBut, 0}, true);
}

int TourEngine::FirstButtonTop(int count) {
    static constexpr std::array<int, kButtonCount + 1> kFirstTop{0, 0, 170, 137, 113, 83, 59};
    return count >= 2 && count <= kButtonCount ? kFirstTop[count] : 0;
}

void TourEngine::AddTopicButton(const QVariantList& AddButtonPics) {
    bool isNumber = false;
    const int count = AddButtonPics.isEmpty() ? 0 : AddButtonPics.front().toInt(&isNumber);
    const int firstTop = isNumber ? FirstButtonTop(count) : 0;
    if (firstTop == 0)
        return;
    const int offset = state_.Layout640 ? 0 : kButtonOffset800;
    for (int i = 1; i <= count; ++i) {
        const ControlId button{ControlName::Button, i};
        controls_.Move(button, std::nullopt, firstTop + (i - 1) * kButtonSpacing + offset);
        // A list shorter than its count leaves the missing buttons empty.
        controls_.SetPicture(button, i < AddButtonPics.size() ? AddButtonPics[i].toString() : QString());
    }
    for (int i = 1; i <= count; ++i)
        controls_.SetVisible({ControlName::Button, i}, true);
}

void TourEngine::SetButtonEffects() {
    for (int button = 1; button <= kButtonCount; ++button)
        controls_.SetSetting({ControlName::Button, button}, ImageSetting::SecondStyle, 0);
    ProcessPendingEvents();
}

// ---- events --------------------------------------------------------------------------------------

void TourEngine::Timer_Tick(int timer) {
    if (closed_)
        return;
    if (timer == TimerBank::kOpeningTimer)
        PlayOpening();
    else if (IsGroup(timer))
        PlayGroupStep(timer);
}

void TourEngine::PlayGroupStep(int group) {
    if (closed_)
        return;
    const auto& steps = content_.groups[group].steps;
    const auto step = steps.find(state_.SeeTime);
    if (step == steps.end())
        return;
    StepPlayer player(*this);
    player.Play(step->second);
    ClearPending(PendingReason::ChosenDuringWait);
}

void TourEngine::HotSpot_Click(int group) {
    if (!IsGroup(group))
        return;
    LeavePause();
    state_.TopicNo = group;
    pending_ = {PendingReason::BackgroundReveal, group, 0};
    controls_.SetSetting({ControlName::Background}, ImageSetting::StartReveal, 1);
    controls_.SetBusyCursor(true);
    ClearMain();
    BuildSubMenu();
    ProcessPendingEvents();
}

void TourEngine::Background_TransitionFinished() {
    // Only the reveal that a hot spot started opens a group; and a group left for the main menu
    // while its background was still being revealed is not started any more.
    if (pending_.reason != PendingReason::BackgroundReveal || closed_)
        return;
    pending_ = {};
    const int group = state_.TopicNo;
    if (const MenuGroup* menuGroup = FindMenuGroup(group)) {
        state_.SeeTime = state_.Visited[group] ? kButtonStep : kIntroStep;
        if (kVisitedOnOpening[group])
            state_.Visited[group] = true;
        timers_.SetOn(group, true);
        ShowTopicName(Text(menuGroup->titlePicture));
    } else {
        controls_.SetBusyCursor(false);
    }
    controls_.SetSetting({ControlName::Background}, ImageSetting::StartReveal, 0);
}

void TourEngine::BitmapPlayer_TransitionFinished() {
    ProcessPendingEvents();
}

void TourEngine::Button_Click(int button) {
    LeavePause();
    if (state_.PressedButton != 0) {
        AbortTopic();
        return;
    }
    KillTimers();
    Clearstage();
    ProcessPendingEvents();
    state_.SeeTime = 0;
    if (const SubTopicButton* entry = FindSubTopicButton(state_.TopicNo, button)) {
        controls_.SetPicture({ControlName::Button, button}, state_.DataDir + Text(entry->pressedPicture));
        state_.SeeTime = kSubTopicStep * button;
        timers_.SetOn(state_.TopicNo, true);
        // A step of this group can still be waiting with its buttons shown (group 6 waits in step
        // 5000 before its stage picture). It is cut short, and its EndSequence leaves the chosen
        // sub-topic to start on the next tick instead of switching its timer off again.
        if (timers_.IsTicking(state_.TopicNo)) {
            AbortTopic();
            pending_ = {PendingReason::ChosenDuringWait, state_.TopicNo, button};
        }
    }
    state_.PressedButton = button;
}

void TourEngine::MainBut_Click() {
    LeavePause();
    KillTimers();
    Clearstage();
    KillButtons();
    sound_.SendCommand(SoundCommand::Close);
    state_.PressedButton = 0;
    state_.TopicNo = 0;
    AbortTopic();
    controls_.SetVisible({ControlName::QuitBut, 0}, false);
    controls_.SetVisible({ControlName::MainBut}, false);
    controls_.SetVisible({ControlName::TheStage}, false);
    controls_.SetVisible({ControlName::TopicArea}, false);
    controls_.SetBusyCursor(false);
    LoadBackground(1);
    BuildMain();
    ProcessPendingEvents();
}

void TourEngine::Leave_Click() {
    LeavePause();
    controls_.CloseWindow();
}

void TourEngine::Stage_Click() {
    LeavePause();
    AbortTopic();
}

void TourEngine::FocusLost() {
    // A pause holds everything as it is, a focus loss included, until it ends.
    if (paused_)
        return;
    // Between two steps the group's timer is on and no wait is running that would switch it on
    // again: the step it was about to play (the buttons, a chosen sub-topic) is held back until the
    // window is active again, instead of never coming.
    if (IsGroup(state_.TopicNo) && timers_.IsOn(state_.TopicNo) && !timers_.IsTicking(state_.TopicNo))
        pending_ = {PendingReason::FocusLoss, state_.TopicNo, state_.PressedButton};
    AbortTopic();
    sound_.SendCommand(SoundCommand::Stop);
    if (IsGroup(state_.TopicNo))
        timers_.SetOn(state_.TopicNo, false);
}

void TourEngine::Activated() {
    windowHasBeenActive_ = true;
    sound_.SendCommand(SoundCommand::Activate);
    if (pending_.reason != PendingReason::FocusLoss)
        return;
    const PendingStep step = std::exchange(pending_, {});
    if (GroupTimerResumes(step.group, Resume::OnActivation)) {
        state_.PressedButton = step.pressedButton;
        timers_.SetOn(step.group, true);
    }
}

// "Rovex rev. 1.0.1 (11/21)": the build's version and the month and year of its release.
QString TourEngine::VersionText() {
    const QString released = QStringLiteral(ZF_RELEASE_DATE); // yyyy-mm-dd
    return QStringLiteral("Rovex rev. ") +
           QStringLiteral(ZF_VERSION " (%1/%2)").arg(released.mid(5, 2), released.mid(2, 2));
}

void TourEngine::KeyPress(int charCode) {
    constexpr int kCtrlR = 18;
    constexpr int kEscape = 27;
    if (charCode == kCtrlR)
        controls_.ShowVersionBox(VersionText());
    else if (charCode == 'c' || charCode == 'C')
        captions_.SetShown(!captions_.IsShown());
    else if (charCode == 'p' || charCode == 'P')
        TogglePause();
    else if (charCode == 'm' || charCode == 'M')
        SetMuted(!muted_);
    else if (charCode == kEscape && SequencePlaying())
        Stage_Click();
}

bool TourEngine::SequencePlaying() const {
    // A timer that is on has a step to play (the opening before its first tick, a group between
    // two steps); one in its tick is playing it. Idle screens have every timer off.
    if (timers_.AnyOn())
        return true;
    for (int timer = 1; timer <= TimerBank::kTimerCount; ++timer)
        if (timers_.IsTicking(timer))
            return true;
    return false;
}

void TourEngine::TogglePause() {
    if (paused_)
        LeavePause();
    else if (SequencePlaying() && !closed_)
        Pause();
}

void TourEngine::Pause() {
    paused_ = true;
    pausedAt_ = clock_.Now();
    sound_.SetPaused(true);
    captions_.SetPaused(true);
    timers_.SetHeld(true);
    controls_.ShowPausedMark(true);
}

void TourEngine::LeavePause() {
    if (!paused_)
        return;
    paused_ = false;
    // The narration's clock stood still: every later wait and caption keeps its place against the
    // sound, which goes on from where it was held.
    const double held = SecondsAfter(pausedAt_, clock_.Now());
    state_.NarrationStart = std::fmod(state_.NarrationStart + held, kSecondsPerDay);
    captions_.SetPaused(false);
    sound_.SetPaused(false);
    timers_.SetHeld(false);
    controls_.ShowPausedMark(false);
    // The window left while paused has lost the focus now.
    if (windowHasBeenActive_ && !controls_.IsActiveWindow())
        FocusLost();
}

void TourEngine::SetMuted(bool muted) {
    if (muted == muted_)
        return;
    muted_ = muted;
    sound_.SetMuted(muted);
    if (onMutedChanged)
        onMutedChanged(muted);
}

void TourEngine::Closing() {
    paused_ = false; // every wait ends at once; nothing is to go on any more
    timers_.SetHeld(false);
    controls_.ShowPausedMark(false);
    // A step may be suspended in a wait below this handler: with every timer off and every wait
    // passing at once it runs out now, instead of playing on for a minute behind a closed window.
    closed_ = true;
    for (int timer = 1; timer <= TimerBank::kTimerCount; ++timer)
        timers_.SetOn(timer, false);
    ClearPending(PendingReason::FocusLoss);
    AbortTopic();
    sound_.SendCommand(SoundCommand::Close);
}

// ---- helpers -------------------------------------------------------------------------------------

bool TourEngine::GroupTimerResumes(int group, Resume when) const {
    // Only a group that is still the one playing, in a window that stays open, plays on. After a
    // wait that is the timer the wait switched off (a group chosen from the main menu while the
    // wait ran, in the opening's last seconds, starts when its background is shown instead); on
    // activation, a timer that nothing has switched on since the focus loss.
    if (closed_ || !IsGroup(group) || group != state_.TopicNo)
        return false;
    switch (when) {
    case Resume::AfterWait:
        return true;
    case Resume::OnActivation:
        return !timers_.IsOn(group);
    }
    return false;
}

void TourEngine::ClearPending(PendingReason reason) {
    if (pending_.reason == reason)
        pending_ = {};
}

void TourEngine::SetTransitionSwitchOnAllPlayers(bool on) {
    for (int i = 0; i < kPlayerCount; ++i)
        controls_.SetSetting(Player(i), ImageSetting::TransitionSwitch, on ? 1 : 0);
}

void TourEngine::ResetPlayerEffects(int player) {
    controls_.SetSetting(Player(player), ImageSetting::TransitionStyle, state_.profile.DefaultStyle);
    controls_.SetSetting(Player(player), ImageSetting::TransitionA, kResetTransitionA);
    controls_.SetSetting(Player(player), ImageSetting::TransitionB, kResetTransitionB);
}

} // namespace tour
