#pragma once
// The wall clock of the running tour: the local time of day, and a precise single-shot timer that
// wakes a sleeping wait at its deadline.

#include "player/clock.h"

#include <QTimer>

namespace tour {

class SystemClock final : public Clock {
public:
    SystemClock();

    double Now() const override;
    void WakeAfter(double seconds) override;

private:
    // Its timeout is the wake-up event itself; nothing needs to be connected to it.
    QTimer wake_;
};

} // namespace tour
