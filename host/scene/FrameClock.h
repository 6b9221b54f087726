#pragma once

#include <chrono>
#include <optional>

namespace host {

// Where frame times come from: a fixed step for tests and headless runs, the
// wall clock for the window.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call: since construction).
    virtual double NextDelta() = 0;
};

class FixedStepClock final : public FrameClock {
public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;

    explicit FixedStepClock(double step = DEFAULT_STEP) : step(step) {}
    double NextDelta() override { return step; }

private:
    double step;
};

class RealClock final : public FrameClock {
public:
    // While the scene animates, a stall advances app time by at most this
    // much, so animations never leap across it.
    static constexpr double MAX_STEP = 0.1;

    RealClock() : last(std::chrono::steady_clock::now()) {}
    // Seconds since the previous call: at most MAX_STEP, or the whole wait
    // when the scene was idle before it.
    double NextDelta() override;
    // Whether the scene asked for no frame after the last one. Nothing moved
    // while it waited, so the next delta may cover the whole wait and timed
    // continuations come due on time.
    void SetIdle(bool idle) { this->idle = idle; }
    // Wall-clock seconds since the previous NextDelta: how long an idle
    // scene has already waited, since its own time stands still between
    // frames.
    double SinceLastFrame() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - last).count();
    }
    // Starts counting from now (a scene attached after a pause).
    void Restart() { last = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point last;
    bool idle = true;
};

}  // namespace host
