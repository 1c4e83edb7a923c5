/*
 * Keeps two times in step: a reading that wraps at midnight, and an unwrapped total that orders
 * the scheduled actions. WakeAfter posts a jump to its deadline, and AdvanceTo stops at the first
 * action due by then.
 */
#include "player/manualclock.h"

#include <QMetaObject>
#include <cmath>

namespace tour {

void ManualClock::Advance(double seconds) {
    now_ = std::fmod(now_ + seconds, kSecondsPerDay);
    elapsedTotal_ += seconds;
}

void ManualClock::At(double when, std::function<void()> action) {
    const double ahead = SecondsAfter(now_, when);
    scheduled_.emplace(elapsedTotal_ + ahead, std::move(action));
}

void ManualClock::WakeAfter(double seconds) {
    ++wakeRequests;
    // A newer request makes earlier posted jumps stale, so only the latest can move the clock.
    const unsigned generation = ++generation_;
    if (!autoAdvance)
        return;
    const double target = elapsedTotal_ + seconds;
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, target] {
            if (generation == generation_)
                AdvanceTo(target);
        },
        Qt::QueuedConnection);
}

void ManualClock::AdvanceTo(double target) {
    if (!scheduled_.empty() && scheduled_.begin()->first <= target) {
        auto next = scheduled_.begin();
        auto action = std::move(next->second);
        const double when = next->first;
        // Removed before it runs, since the action may itself schedule others.
        scheduled_.erase(next);
        if (when > elapsedTotal_)
            Advance(when - elapsedTotal_);
        action();
        // One action runs per wake-up, so a waiter short of its deadline must ask again.
        return;
    }
    if (target > elapsedTotal_)
        Advance(target - elapsedTotal_);
}

} // namespace tour
