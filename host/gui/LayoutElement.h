#pragma once

#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace host {

// Overrides the sizes that layout groups and fitters see for its rectangle:
// each value of 0 or more wins over what labels, images or groups on the
// same object report; -1 leaves it to them. With ignoreLayout the
// rectangle is left out of its parent's layout group altogether.
class LayoutElement final : public Component, public LayoutSizeSource {
    HOST_COMPONENT(LayoutElement)

public:
    LayoutElement() = default;

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    LayoutSizes GetLayoutSizes(Axis axis, LayoutContext&) const override {
        if (axis == Axis::Horizontal) return {minWidth, preferredWidth, flexibleWidth};
        return {minHeight, preferredHeight, flexibleHeight};
    }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
