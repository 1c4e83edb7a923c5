/*
 * Puts one gate in front of a row of repeating Qt timers. A timeout and a direct call both go
 * through Fire(), which passes the number to the handler if that timer is on, not inside its tick
 * and not held. A refused tick is dropped, not queued. A hold stops the Qt timers and keeps what
 * is left in each slot until release.
 */
#include "player/timerbank.h"

#include <algorithm>

namespace tour {

TimerBank::TimerBank(int intervalMs, QObject* parent)
    : QObject(parent)
    , intervalMs_(intervalMs) {
    // Numbers index the array directly, so slots_[0] stays null and Valid() has to come before any
    // access.
    for (int number = 1; number <= kTimerCount; ++number) {
        auto slot = std::make_unique<Slot>();
        slot->timer.setInterval(intervalMs_);
        connect(&slot->timer, &QTimer::timeout, this, [this, number] {
            // The first tick after a hold came after what was left of the interval; the next ones
            // keep the whole interval again.
            if (slots_[number]->timer.interval() != intervalMs_)
                slots_[number]->timer.setInterval(intervalMs_);
            Fire(number);
        });
        slots_[number] = std::move(slot);
    }
}

TimerBank::~TimerBank() = default;

void TimerBank::SetOn(int number, bool on) {
    if (!Valid(number))
        return;
    Slot& slot = *slots_[number];
    slot.on = on;
    if (held_) {
        slot.timer.stop();
        slot.remainingMs = on ? intervalMs_ : -1;
        return;
    }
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
    if (!slot.on || slot.ticking || held_)
        return false;
    // Set before the call because the handler may run an event loop, through which this timer can
    // time out again. Another timer's tick may still nest inside.
    slot.ticking = true;
    if (handler_)
        handler_(number);
    slot.ticking = false;
    return true;
}

void TimerBank::SetHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    for (int number = 1; number <= kTimerCount; ++number) {
        Slot& slot = *slots_[number];
        if (held) {
            // Held 700 ms into a 1000 ms interval, a timer keeps 300; on release it runs 300 ms
            // once, and its timeout restores 1000.
            slot.remainingMs =
                slot.on && slot.timer.isActive() ? std::max(0, slot.timer.remainingTime()) : -1;
            if (slot.on && intervalMs_ == 0)
                slot.remainingMs = 0;
            slot.timer.stop();
        } else if (slot.on && slot.remainingMs >= 0 && intervalMs_ > 0) {
            slot.timer.setInterval(slot.remainingMs);
            slot.timer.start();
        }
        if (!held)
            slot.remainingMs = -1;
    }
}

} // namespace tour
