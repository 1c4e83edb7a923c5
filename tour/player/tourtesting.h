#pragma once
// What the player's tests share: the statement builders of the content tests, names of the
// controls they look at, and the engine on stand-ins for the window and the sound, on the test's
// clock (ManualRig) or on the wall clock with the real event loop (RealClockRig).

#include "content/testsupport/statements.h"
#include "content/tourcontent.h"
#include "player/fakecontrols.h"
#include "player/manualclock.h"
#include "player/recordingsound.h"
#include "player/systemclock.h"
#include "player/timerbank.h"
#include "player/tourengine.h"

#include <QString>

namespace tour::testsupport {

inline constexpr double kStart = 36000.0; // 10:00, when a test's clock starts
inline const QString kData = QStringLiteral("/data");

inline ControlId Id(ControlName name, int index = 0) {
    return {name, index};
}
inline ControlId Player(int i) {
    return Id(ControlName::BitmapPlayer, i);
}
inline ControlId Button(int i) {
    return Id(ControlName::Button, i);
}

// The engine on plain records of the window's controls and the sound. Its timers never tick by
// themselves: a test delivers each tick with TimerBank::Fire, on the timers' own rules.
template <typename TestClock> struct EngineRig {
    explicit EngineRig(const TourContent& content)
        : engine(controls, sound, clock, timers, content) {
        engine.State().DataDir = kData;
    }
    // Opens a group from the main menu as a click on its hot spot and the end of the background's
    // reveal do.
    void OpenGroup(int group) {
        engine.HotSpot_Click(group);
        engine.Background_TransitionFinished();
    }
    // Ticks the group's timer, one interval apart, until it is switched off; returns the ticks.
    int PlayUntilIdle(int group, int limit = 10) {
        int ticks = 0;
        while (timers.IsOn(group) && ticks < limit) {
            clock.Advance(1.0);
            timers.Fire(group);
            ++ticks;
        }
        return ticks;
    }

    FakeControls controls;
    RecordingSound sound;
    TestClock clock{};
    TimerBank timers{0};
    TourEngine engine;
};

using ManualRig = EngineRig<ManualClock>; // starts at kStart
using RealClockRig = EngineRig<SystemClock>;

} // namespace tour::testsupport
