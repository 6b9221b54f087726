#pragma once

#include "host/core/Ref.h"
#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace ui {

// Keeps its rectangle's top edge `gap` units below the bottom edge of
// `above`, for what follows a block whose height comes from its text. Its
// rectangle must hang from the top of its parent (anchors reaching the
// parent's top); it runs in the layout passes, as a fitter does.
class PlaceBelow final : public host::Component, public host::LayoutController {
    HOST_COMPONENT(PlaceBelow)

public:
    PlaceBelow() = default;

    host::Ref<host::RectTransform> above;
    float gap = 0;

    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }
    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
