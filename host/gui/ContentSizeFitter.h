#pragma once

#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace host {

// Sizes its own rectangle to what the components on it report (a layout
// group's children, a label's text), per axis, in each frame's layout step.
// The rectangle grows and shrinks about its pivot.
class ContentSizeFitter final : public Component, public LayoutController {
    HOST_COMPONENT(ContentSizeFitter)

public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(Axis axis, LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
