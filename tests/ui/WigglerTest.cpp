/*
 * Checks the motion that a wiggler adds to an object's position on each frame: magnitude times the
 * sine of a phase, axis by axis, where the phase itself moves on by amplitude times the frame
 * time. Expected positions are taken relative to the start and worked out from the phase that
 * State returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/Random.h"
#include "host/scene/Scene.h"
#include "ui/Wiggler.h"

using host::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

}  // namespace

TEST(Wiggler, WithoutAmplitudeMovesByTheConstantStepOfItsRandomPhase) {
    host::Random::Seed(7);
    host::Scene scene;
    host::Object& o = scene.CreateObject("Leaf");
    auto& w = o.AddComponent<ui::Wiggler>();
    w.magnitude = {1, 2, 0};
    const Vector3 phase = w.State();
    for (float p : {phase.x, phase.y, phase.z}) {
        EXPECT_GE(p, -2 * 3.1415927f);
        EXPECT_LE(p, 2 * 3.1415927f);
    }
    EXPECT_NE(phase.x, phase.y) << "each axis gets its own phase";
    const Vector3 start = o.Transform().LocalPosition();

    scene.RunFrames(3);

    // The phase stands still at zero amplitude, so three frames add the same step three times: on
    // y that is 3 * 2 * sin(phase.y).
    ExpectNear(o.Transform().LocalPosition() - start,
               {3 * std::sin(phase.x), 6 * std::sin(phase.y), 0});
    EXPECT_EQ(w.State(), phase);
}

TEST(Wiggler, ThePhaseAdvancesWithTimeAndTheStepFollowsItsSine) {
    host::Scene scene;
    host::Object& o = scene.CreateObject("Leaf");
    // Inactive while the fields are set, so that randomizeState is already off when the object is
    // enabled and the phase starts at zero.
    o.SetActive(false);
    auto& w = o.AddComponent<ui::Wiggler>();
    w.randomizeState = false;
    w.amplitude = {30, 0, 0};  // 0.5 rad per frame of 1/60 s
    w.magnitude = {10, 10, 0};
    o.SetActive(true);
    EXPECT_EQ(w.State(), Vector3::Zero());
    const Vector3 start = o.Transform().LocalPosition();

    scene.RunFrames(2);

    EXPECT_NEAR(w.State().x, 1.0f, 1e-5);
    // The phase moves before the step is taken, so the two frames use 0.5 and 1.0, not 0 and 0.5.
    // The y phase stays 0, and its sine keeps y in place despite a magnitude of 10.
    ExpectNear(o.Transform().LocalPosition() - start,
               {10 * (std::sin(0.5f) + std::sin(1.0f)), 0, 0});
}

TEST(Wiggler, WithoutMagnitudeNeverMoves) {
    host::Scene scene;
    host::Object& o = scene.CreateObject("Leaf");
    auto& w = o.AddComponent<ui::Wiggler>();
    w.amplitude = {5, 5, 5};
    const Vector3 start = o.Transform().LocalPosition();
    scene.RunFrames(10);
    EXPECT_EQ(o.Transform().LocalPosition(), start);
}
