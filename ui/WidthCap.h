#pragma once

#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace ui {

// Keeps its rectangle as wide as its parent, up to `maxWidth`, centred by
// its anchors; for a column that takes a wide screen's width without lines
// too long to read. It runs in the layout passes, as a fitter does.
class WidthCap final : public host::Component, public host::LayoutController {
    HOST_COMPONENT(WidthCap)

public:
    WidthCap() = default;

    float maxWidth = 1280;

    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
