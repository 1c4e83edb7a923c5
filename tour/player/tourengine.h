#pragma once
// The tour's playback engine: the shared state, the procedures that the topic scripts call, the
// start-up, the menus and the handlers of clicks, keys and focus changes. It acts on the window
// only through TourControls and keeps time only through its Clock, so a test can play the whole
// tour without a window on a clock it moves. Drawing and the look of the controls are the window's.

#include "player/captionplayer.h"
#include "player/tourcontrols.h"
#include "player/tourstate.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace tour {

class Clock;
class SoundBackend;
class TimerBank;
struct TourContent;

class TourEngine {
public:
    // The window's BitmapPlayer and TextPlayer 0-11 and its Button1 ... Button6.
    static constexpr int kPlayerCount = tour::kPlayerCount;
    static constexpr int kButtonCount = tour::kButtonCount;
    static constexpr int kIntroStep = 0;        // SeeTime of a group's introduction
    static constexpr int kButtonStep = 5000;    // SeeTime of the button set-up
    static constexpr int kSubTopicStep = 10000; // SeeTime of sub-topic k is k times this

    // The engine becomes the handler of the timers' ticks.
    TourEngine(TourControls& controls, SoundBackend& sound, Clock& clock, TimerBank& timers,
               const TourContent& content);

    TourState& State() { return state_; }
    const TourState& State() const { return state_; }
    TourControls& Controls() { return controls_; }
    CaptionPlayer& Captions() { return captions_; }
    const TourContent& Content() const { return content_; }

    // Start-up, from the window once it is on screen.
    void StartUp(const QString& programDir, bool layout640);
    void SplashScreen();
    void LoadBackground(int MenuType);

    // Procedures of the scripts.
    void StartTopics(const QString& wavFile);
    void PlayWave(const QString& wavFile, int SectionNumber);
    void Wait_till(float DestTime);
    void ShowBitmap(int CtrlNo, int y, int x, const QString& Pic);
    void ShowBitmapNew(int CtrlNo, int y, int x, const QString& Pic, const QString& Txt, int DisplayType);
    void MakeVisible(int CtrlNo, int DisplayType);
    void SwapBitmap(int CtrlNo, const QString& Pic);
    void ShowTopicName(const QString& Pic);
    void Clearstage();
    void EndSequence();
    void AbortTopic();
    void KillEffects();
    void KillTimers();
    void KillButtons();
    void ProcessPendingEvents();

    // Menus.
    void BuildMain();
    void ClearMain();
    void BuildSubMenu();
    void AddTopicButton(const QVariantList& AddButtonPics);
    void SetButtonEffects();

    // Events from the window.
    void Timer_Tick(int timer);
    void HotSpot_Click(int group);
    void Background_TransitionFinished();
    void BitmapPlayer_TransitionFinished();
    void Button_Click(int button);
    void MainBut_Click();
    void Leave_Click(); // BigQuit and QuitBut 0
    void Stage_Click(); // the window surface, the picture and caption players, Background
    void FocusLost();
    void Activated();
    void KeyPress(int charCode); // Ctrl+R the version, C captions on or off, P pause or resume,
                                 // M mute or unmute, Escape as Stage_Click while a sequence plays

    // Pause: the narration and the click held where they are, the narration's clock (which the
    // waits, the pictures and the captions follow) standing still, the timers held with what was
    // left of their intervals, and the "Paused" mark shown. Only a playing sequence pauses.
    // Resumed, everything goes on from where it was; a focus loss during the pause counts from
    // then. Any click leaves the pause first and then acts as it always does.
    void TogglePause();
    bool IsPaused() const { return paused_; }
    // Narration and click unheard; the choice passed on to onMutedChanged.
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }
    std::function<void(bool)> onMutedChanged;
    // The opening or a group is playing: a step is running (possibly waiting) or due.
    bool SequencePlaying() const;
    void Closing();
    bool IsClosed() const { return closed_; }

    static QString VersionText();
    // Top of Button1 for n buttons in the 640-pixel layout; 0 for a count that shows no buttons.
    static int FirstButtonTop(int count);
    static constexpr int kButtonSpacing = 54;

private:
    // A group's step that is to play next but not yet: why it waits, and so what resumes it. The
    // engine's handlers can run inside a step's Wait_till (see the table there), so a handler may
    // decide what comes next while another step is still suspended below it; this is where that
    // decision is kept. At most one step is pending at a time.
    enum class PendingReason {
        None,
        BackgroundReveal, // a hot spot started the group's background reveal; its end starts the group
        FocusLoss,        // a focus loss between two steps switched the group's timer off; the window's
                          // activation switches it on again
        ChosenDuringWait, // a sub-topic was chosen while a step of the group waited: that step is cut
                          // short and its EndSequence leaves the timer on, so the next tick plays it
    };
    struct PendingStep {
        PendingReason reason = PendingReason::None;
        int group = 0;         // the group whose step is pending
        int pressedButton = 0; // the sub-topic button that step belongs to, 0 none
    };

    // The points at which a group's timer, switched off under a step, may be switched on again.
    enum class Resume {
        AfterWait,    // a Wait_till returns
        OnActivation, // the window is active again after a focus loss
    };

    void PlayOpening();
    void PlayGroupStep(int group);
    // The one rule for switching a group's timer on again, at either point.
    bool GroupTimerResumes(int group, Resume when) const;
    void ClearPending(PendingReason reason);
    void Pause();
    void LeavePause();
    void SetTransitionSwitchOnAllPlayers(bool on);
    void ResetPlayerEffects(int player);
    static ControlId Player(int index) { return {ControlName::BitmapPlayer, index}; }
    static bool IsGroup(int number) { return number >= 1 && number <= TourState::kGroupCount; }

    TourControls& controls_;
    SoundBackend& sound_;
    Clock& clock_;
    TimerBank& timers_;
    const TourContent& content_;
    TourState state_;
    CaptionPlayer captions_;
    PendingStep pending_;
    bool closed_ = false; // the window is closing: every wait returns at once, no timer comes on again
    bool windowHasBeenActive_ = false; // the waits' focus check applies from then on
    bool paused_ = false;
    double pausedAt_ = 0.0; // the clock's reading when paused
    bool muted_ = false;
};

} // namespace tour
