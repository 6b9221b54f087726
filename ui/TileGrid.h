#pragma once

#include "host/gui/LayoutGroup.h"

namespace ui {

// A list of tiles in as many columns as fit: columns of at least
// `minCellWidth` (up to `maxColumns`) share the width, filled row by row,
// so reading order, Tab order and the eye agree. Each row is as tall as its
// tallest tile, and every tile of a row takes that height. With one column
// it lays out as a plain column does. A child marked WholeRow (a windowed
// list's spacers) stands alone in a row of the full width.
class TileGrid final : public host::LayoutGroup {
    HOST_COMPONENT(TileGrid)

public:
    TileGrid() = default;

    float minCellWidth = 440;
    int maxColumns = 2;
    float spacing = 0;  // between columns and between rows

    // How many columns a grid of this width (padding included) has.
    int ColumnsFor(float width) const;
    int Columns() const { return ColumnsFor(Transform().Size().x); }

    host::LayoutSizes GetLayoutSizes(host::Axis axis, host::LayoutContext& context) const override;
    void SetLayout(host::Axis axis, host::LayoutContext& context) override;

private:
    struct Cell {
        host::RectTransform* child;
        int row;
        int column;  // -1: the whole row
    };
    std::vector<Cell> Cells(int columns) const;
};

// Marks a child of a TileGrid that takes a whole row.
class WholeRow final : public host::Component {
    HOST_COMPONENT(WholeRow)

public:
    WholeRow() = default;
};

}  // namespace ui
