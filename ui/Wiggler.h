#pragma once

#include "host/core/Vector3.h"
#include "host/scene/Component.h"

namespace ui {

// Swings its object about a point: each frame the local position moves by a
// step that follows a sine per axis, so the velocity, not the position, is
// the sine.
class Wiggler : public host::Component {
    HOST_COMPONENT(Wiggler)

public:
    // How fast each axis's phase advances, in radians per second.
    host::Vector3 amplitude;
    // The largest step per frame along each axis, in local units.
    host::Vector3 magnitude;
    // Start each axis at a random phase, so that wigglers side by side do
    // not move in step.
    bool randomizeState = true;

    host::Vector3 State() const { return state; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateWiggle();

    host::Vector3 state;
};

}  // namespace ui
