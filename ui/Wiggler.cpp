/*
 * Advances one phase per axis each frame and adds the sine of each, scaled by magnitude, to the
 * object's local position.
 */
#include "ui/Wiggler.h"

#include <cmath>

#include "host/core/Random.h"
#include "host/scene/Scene.h"

namespace ui {

namespace {
constexpr float PI = 3.1415927f;

float RandomPhase() {
    // Gives a phase between -2π and 2π, a full turn either way.
    return host::Random::Range(-1.0f, 1.0f) * 2 * PI;
}
}  // namespace

void Wiggler::Awake() {
    Component::Awake();
    if (randomizeState) state = {RandomPhase(), RandomPhase(), RandomPhase()};
}

void Wiggler::Update() {
    Component::Update();
    UpdateWiggle();
}

void Wiggler::UpdateWiggle() {
    state += amplitude * GetScene().DeltaTime();
    host::RectTransform& rect = Transform();
    // Adds to the current position instead of a stored origin, so moves made elsewhere are kept.
    rect.SetLocalPosition(rect.LocalPosition() + host::Vector3{std::sin(state.x) * magnitude.x,
                                                               std::sin(state.y) * magnitude.y,
                                                               std::sin(state.z) * magnitude.z});
    // The wiggle animates by itself; keep frames coming while it moves.
    if (magnitude != host::Vector3::Zero()) GetScene().RequestFrame();
}

}  // namespace ui
