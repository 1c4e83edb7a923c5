#pragma once
// The tour's clock: seconds since midnight, as the narration cues are measured. A wait sleeps in
// the event loop, so the clock also promises to wake that loop when a given moment has come.

namespace tour {

inline constexpr double kSecondsPerDay = 86400.0;

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since midnight, 0 <= Now() < 86400.
    virtual double Now() const = 0;

    // Makes sure that an event reaches the event loop no later than `seconds` from now, so that a
    // wait sleeping in the loop looks at the clock again. A later call replaces an earlier one.
    virtual void WakeAfter(double seconds) = 0;
};

// Seconds from reading `from` to reading `to` on a clock that starts again at 0 at midnight: a
// narration that runs across midnight keeps counting up instead of jumping back by a day.
double SecondsAfter(double from, double to);

} // namespace tour
