#include "host/sdl/FramePacer.h"

namespace host::sdl {

FramePacer::FramePacer(double displayHz, bool vsyncClaimed) : trustVsync(vsyncClaimed) {
    SetDisplayRate(displayHz);
}

void FramePacer::SetDisplayRate(double hz) {
    if (!(hz > 0)) hz = 60;
    period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

std::optional<FramePacer::Clock::time_point> FramePacer::NextFrameAt(Clock::time_point start,
                                                                     Clock::time_point presented) {
    if (trustVsync && lastStart) {
        if (start - *lastStart < period * 3 / 4) {
            if (++fastFrames >= FAST_FRAMES_TO_DISTRUST) trustVsync = false;
        } else {
            fastFrames = 0;
        }
    }
    lastStart = start;
    // A present that returns this soon did not wait for a blank, whatever
    // the renderer says (the first one after a pause may not need to).
    const bool quick = presented - start < period / 2;
    if (trustVsync && !quick) return std::nullopt;
    const Clock::time_point due = start + period;
    if (presented >= due) return std::nullopt;
    return due;
}

}  // namespace host::sdl
