/*
 * Counts elapsed seconds across one midnight: from 86390 to 5 gives 15.
 */
#include "player/clock.h"

namespace tour {

double SecondsAfter(double from, double to) {
    double elapsed = to - from;
    if (elapsed < 0.0)
        elapsed += kSecondsPerDay;
    return elapsed;
}

} // namespace tour
