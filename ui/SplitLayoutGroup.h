#pragma once

#include "host/gui/LayoutGroup.h"

namespace ui {

// Two blocks that stand one above the other on a narrow rectangle and side
// by side on a wide one: the first (active, laid-out) child on the left,
// taking `firstShare` of the width, the second on the right; any further
// children go under the second. Children keep their own heights (a fitter
// sizes each); the group's preferred height is the stack's, or the taller
// side's when split.
class SplitLayoutGroup final : public host::LayoutGroup {
    HOST_COMPONENT(SplitLayoutGroup)

public:
    SplitLayoutGroup() = default;

    // From this width on (the group's own, padding included) it splits.
    float splitWidth = 880;
    float firstShare = 0.5f;
    float spacing = 0;  // between stacked children
    float gap = 0;      // between the two sides

    bool IsSplit() const;

    host::LayoutSizes GetLayoutSizes(host::Axis axis, host::LayoutContext& context) const override;
    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
};

}  // namespace ui
