#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "host/sdl/FramePacer.h"

namespace {

using host::sdl::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Runs `frames` frames that each take `drawing` to draw and present, starting
// the next one when the pacer says (at once when it says nothing), and gives
// the start of the last frame.
Clock::time_point RunFrames(FramePacer& pacer, int frames, Clock::duration drawing,
                            Clock::time_point start = {}) {
    for (int i = 0; i < frames; ++i) {
        const auto due = pacer.NextFrameAt(start, start + drawing);
        start = due.value_or(start + drawing);
    }
    return start;
}

TEST(FramePacer, WithoutVsyncNoMoreFramesThanTheDisplayShows) {
    for (const double hz : {60.0, 144.0, 0.0}) {
        SCOPED_TRACE(hz);
        FramePacer pacer(hz, false);
        const auto period = pacer.Period();
        EXPECT_EQ(period, std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(1.0 / (hz > 0 ? hz : 60))));
        // Quick frames are held to one a period; slow ones go on at once.
        EXPECT_EQ(RunFrames(pacer, 120, milliseconds(2)) - Clock::time_point{}, 120 * period);
        const Clock::time_point t{std::chrono::seconds(10)};
        EXPECT_EQ(pacer.NextFrameAt(t, t + period + microseconds(1)), std::nullopt);
    }
}

TEST(FramePacer, TrustsAVsyncThatBlocksAndDropsOneThatDoesNot) {
    // Presents that wait for the blank take the rest of each period.
    FramePacer blocking(60, true);
    const Clock::duration period = blocking.Period();
    for (int i = 0; i < 100; ++i) {
        const Clock::time_point start{period * i};
        EXPECT_EQ(blocking.NextFrameAt(start, start + period - microseconds(200)), std::nullopt);
    }
    EXPECT_TRUE(blocking.TrustsVsync());

    // A claimed vsync whose presents return at once: each frame is still
    // held to its period, so the claim is never put to the test.
    FramePacer quick(60, true);
    EXPECT_EQ(RunFrames(quick, 60, milliseconds(1)) - Clock::time_point{}, 60 * period);

    // Frames that take 10 ms and begin 10 ms apart at 60 Hz: the claim is a
    // lie; from the third such frame on, every frame is held to its period.
    FramePacer lying(60, true);
    const Clock::time_point end = RunFrames(lying, 100, milliseconds(10));
    EXPECT_FALSE(lying.TrustsVsync());
    EXPECT_EQ(end - Clock::time_point{}, FramePacer::FAST_FRAMES_TO_DISTRUST * milliseconds(10) +
                                             (100 - FramePacer::FAST_FRAMES_TO_DISTRUST) * period);
}

TEST(FramePacer, APauseIsNoFastFrame) {
    // Two quick-succession frames, a pause, two more: never three in a row.
    FramePacer pacer(60, true);
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point start{std::chrono::seconds(round)};
        pacer.NextFrameAt(start, start + milliseconds(10));
        pacer.NextFrameAt(start + milliseconds(10), start + milliseconds(20));
        pacer.Idle();
    }
    EXPECT_TRUE(pacer.TrustsVsync());
}

}  // namespace
