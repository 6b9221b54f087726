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
    // A frame after a long idle wait (or a stall) advances app time by at most
    // this much, so animations never leap across a pause.
    static constexpr double MAX_STEP = 0.1;

    RealClock() : last(std::chrono::steady_clock::now()) {}
    double NextDelta() override;

private:
    std::chrono::steady_clock::time_point last;
};

}  // namespace host
