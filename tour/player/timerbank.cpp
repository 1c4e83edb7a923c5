/*
 * A QTimer timeout and a direct call both end in Fire, which alone decides whether the handler
 * runs. The on flag is kept apart from the QTimer's running state, so with interval 0 a timer can
 * be on without ticking by itself.
 */
#include "player/timerbank.h"

namespace tour {

TimerBank::TimerBank(int intervalMs, QObject* parent)
    : QObject(parent)
    , intervalMs_(intervalMs) {
    // Index 0 of slots_ stays null, so a number must pass Valid before it is used as an index.
    for (int number = 1; number <= kTimerCount; ++number) {
        auto slot = std::make_unique<Slot>();
        slot->timer.setInterval(intervalMs_);
        connect(&slot->timer, &QTimer::timeout, this, [this, number] { Fire(number); });
        slots_[number] = std::move(slot);
    }
}

TimerBank::~TimerBank() = default;

void TimerBank::SetOn(int number, bool on) {
    if (!Valid(number))
        return;
    Slot& slot = *slots_[number];
    slot.on = on;
    if (on && intervalMs_ > 0)
        slot.timer.start(); // start() on a running timer restarts its interval
    else
        slot.timer.stop();
}

bool TimerBank::IsOn(int number) const {
    return Valid(number) && slots_[number]->on;
}

bool TimerBank::AnyOn() const {
    for (int number = 1; number <= kTimerCount; ++number)
        if (slots_[number]->on)
            return true;
    return false;
}

bool TimerBank::IsTicking(int number) const {
    return Valid(number) && slots_[number]->ticking;
}

bool TimerBank::Fire(int number) {
    if (!Valid(number))
        return false;
    Slot& slot = *slots_[number];
    if (!slot.on || slot.ticking)
        return false;
    // Set before the handler, which may run a nested event loop; a timeout arriving there is
    // dropped, not queued.
    slot.ticking = true;
    if (handler_)
        handler_(number);
    slot.ticking = false;
    return true;
}

} // namespace tour
