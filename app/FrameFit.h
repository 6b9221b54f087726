#pragma once

#include "host/core/Ref.h"
#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace app {

// Gives a short screen (a phone on its side) a lower header and footer, so
// the body keeps room for a question's options: the tall heights from
// Style.h, or the short ones while the column is under `shortBelow` units.
// It runs in the layout passes, as a fitter does.
class FrameFit final : public host::Component, public host::LayoutController {
    HOST_COMPONENT(FrameFit)

public:
    FrameFit() = default;

    host::Ref<host::RectTransform> header;
    host::Ref<host::RectTransform> body;
    host::Ref<host::RectTransform> footer;

    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }
    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace app
