#pragma once
// The tour's eleven timers (Timer1 ... Timer10 play menu groups 1-10, Timer11 the opening), with
// the semantics the scripts rely on: switching a timer on restarts its interval, and a timer's
// tick is never delivered while its previous tick is still running (a tick may wait a minute
// inside the narration). The timers only call the tick handler; what a tick does is the engine's.

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

namespace tour {

class TimerBank : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerCount = 11;
    static constexpr int kOpeningTimer = 11;
    static constexpr int kIntervalMs = 1000;

    // intervalMs 0 gives timers that never tick by themselves; a test then delivers ticks with
    // Fire(), on the same rules.
    explicit TimerBank(int intervalMs = kIntervalMs, QObject* parent = nullptr);
    ~TimerBank() override;

    void SetTickHandler(std::function<void(int number)> handler) { handler_ = std::move(handler); }

    // number 1-11; any other number is ignored.
    void SetOn(int number, bool on);
    bool IsOn(int number) const;
    bool AnyOn() const;
    // Whether the timer's handler is running now (possibly suspended in a wait).
    bool IsTicking(int number) const;

    // Delivers one tick of a timer that is on and not already in its tick; returns whether it did.
    // Nothing is delivered while the timers are held.
    bool Fire(int number);

    // Held, every timer keeps its state and what was left of its interval, and ticks again that
    // much later once let go (the tour's pause). A timer switched on while held starts its full
    // interval when let go.
    void SetHeld(bool held);
    bool IsHeld() const { return held_; }

private:
    static bool Valid(int number) { return number >= 1 && number <= kTimerCount; }

    struct Slot {
        QTimer timer;
        bool on = false;
        bool ticking = false;
        int remainingMs = -1; // while held: what was left of the interval; -1 none
    };
    int intervalMs_ = kIntervalMs;
    std::array<std::unique_ptr<Slot>, kTimerCount + 1> slots_; // index 1-11
    std::function<void(int)> handler_;
    bool held_ = false;
};

} // namespace tour
