#pragma once

#include "host/gui/LayoutGroup.h"

namespace ui {

// Same-sized cells in centred rows, for a row of markers whose number comes
// from the content: cells of `cellSize` apart by `spacing` while one row
// holds them all; then smaller, spacing alike, down to `minCellSize`; only
// then more rows. Its preferred height is what its rows take.
class FlowLayoutGroup final : public host::LayoutGroup {
    HOST_COMPONENT(FlowLayoutGroup)

public:
    FlowLayoutGroup() = default;

    float cellSize = 18;
    float minCellSize = 10;
    float spacing = 12;

    struct Arrangement {
        float cell = 0;
        float gap = 0;
        int perRow = 1;
        int rows = 0;
    };
    // How `count` cells go into `width` units (padding included).
    Arrangement Arrange(float width, int count) const;

    host::LayoutSizes GetLayoutSizes(host::Axis axis, host::LayoutContext& context) const override;
    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
};

}  // namespace ui
