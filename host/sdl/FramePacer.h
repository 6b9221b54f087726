#pragma once

#include <chrono>
#include <optional>

namespace host::sdl {

// Keeps an animating window at no more frames than the display shows. A
// renderer that really waits for the vertical blank paces itself; one that
// only says so (SDL's software renderer, a compositor that drops the wait, a
// software OpenGL) would otherwise draw as fast as it can, a whole core for
// nothing. So a frame that was presented within half a period is held until
// its period is over; one that took longer is left alone only while vertical
// sync is claimed, and a claim that frames keep disproving (they begin less
// than three quarters of a period apart) is dropped for good.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames in a row that must begin too soon before a vsync claim counts
    // as not blocking.
    static constexpr int FAST_FRAMES_TO_DISTRUST = 3;

    FramePacer(double displayHz, bool vsyncClaimed);

    // The display's refresh rate; 0 or less (unknown) counts as 60.
    void SetDisplayRate(double hz);
    Clock::duration Period() const { return period; }
    // Whether presenting is trusted to wait for the display.
    bool TrustsVsync() const { return trustVsync; }

    // For a frame that began at `start`, was presented by `presented` and is
    // followed by another one: when the next may begin, or nothing when it
    // may begin at once.
    std::optional<Clock::time_point> NextFrameAt(Clock::time_point start,
                                                 Clock::time_point presented);
    // Nothing animates: the next frame starts a fresh run.
    void Idle() {
        fastFrames = 0;
        lastStart.reset();
    }

private:
    Clock::duration period{};
    bool trustVsync;
    int fastFrames = 0;
    std::optional<Clock::time_point> lastStart;
};

}  // namespace host::sdl
