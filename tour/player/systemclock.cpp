#include "player/systemclock.h"

#include <QTime>
#include <cmath>

namespace tour {

SystemClock::SystemClock() {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

double SystemClock::Now() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void SystemClock::WakeAfter(double seconds) {
    // Rounded up, so the wait never wakes a millisecond early and sleeps again for nothing.
    const double ms = std::ceil(std::max(0.0, seconds) * 1000.0);
    wake_.start(static_cast<int>(std::min(ms, kSecondsPerDay * 1000.0)));
}

} // namespace tour
