#pragma once

#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace ui {

// Gives the label on its object its unwrapped width as the least width, so
// that a row that runs short squeezes (and wraps) its other children, never
// this one.
class KeepTextWidth final : public host::Component, public host::LayoutSizeSource {
    HOST_COMPONENT(KeepTextWidth)

public:
    KeepTextWidth() = default;

    host::LayoutSizes GetLayoutSizes(host::Axis axis, host::LayoutContext& context) const override;
};

}  // namespace ui
