/*
 * Measures wall time between frames with a monotonic clock.
 */
#include "host/scene/FrameClock.h"

#include <algorithm>

namespace host {

double RealClock::NextDelta() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    // A wait of 2.5 s gives 2.5 after an idle frame, otherwise 0.1.
    return idle ? std::max(elapsed, 0.0) : std::clamp(elapsed, 0.0, MAX_STEP);
}

}  // namespace host
