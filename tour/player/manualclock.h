#pragma once
// A clock that a test moves. With autoAdvance (the default) every wait that asks to be woken
// makes the clock jump to its deadline through a posted event, so a whole narration plays in an
// instant; events scheduled with At() stop the clock at their moment and run there first.

#include "player/clock.h"

#include <QObject>
#include <functional>
#include <map>

namespace tour {

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 36000.0)
        : now_(start) {}

    double Now() const override { return now_; }
    void WakeAfter(double seconds) override;

    void Set(double now) { now_ = now; }
    void Advance(double seconds); // wraps at midnight
    // Runs `action` when the clock passes `when` (a clock reading, seconds since midnight).
    void At(double when, std::function<void()> action);

    bool autoAdvance = true;
    int wakeRequests = 0;

private:
    void AdvanceTo(double target);

    double now_;
    double elapsedTotal_ = 0.0; // unwrapped time, so scheduled events keep their order
    std::multimap<double, std::function<void()>> scheduled_; // keyed by unwrapped time
    unsigned generation_ = 0;
    QObject context_;
};

} // namespace tour
