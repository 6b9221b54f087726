#pragma once

#include "host/gui/LayoutGroup.h"

namespace host {

// Places children in cells of one size, filling rows (or columns, by
// startAxis) from startCorner; the block of used cells sits by the
// alignment. The column count comes from the width (Flexible), or is fixed
// directly (FixedColumnCount) or through a fixed row count.
class GridLayoutGroup final : public LayoutGroup {
    HOST_COMPONENT(GridLayoutGroup)

public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutSizes GetLayoutSizes(Axis axis, LayoutContext& context) const override;
    void SetLayout(Axis axis, LayoutContext& context) override;

private:
    // Cells per row and per column for `count` children in the current size.
    void CellCounts(int count, int& columns, int& rows) const;
};

}  // namespace host
