/*
 * Turns the children into cells with a row and a column, then sizes and places them from those
 * cells. GetLayoutSizes and SetLayout both rebuild the cells from the grid's current width and
 * keep nothing between calls, so the width must be settled before the vertical pass. Both take row
 * heights from RowHeights, so the height asked for matches the rows laid out.
 */
#include "ui/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace ui {

int TileGrid::ColumnsFor(float width) const {
    const float inner = width - padding.Horizontal();
    // Written as negations so that a NaN also ends in one column.
    if (!(minCellWidth > 0) || !(inner > 0)) return 1;
    // n columns need n cells but only n - 1 gaps, so one spacing is added to both sides of the
    // division. With cells of 440 and spacing 20, an inner width of 900 gives 920 / 460 = 2
    // columns, and 899 gives 1.
    const int fit = int(std::floor((inner + spacing) / (minCellWidth + spacing)));
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
    return std::clamp(fit, 1, std::max(1, maxColumns));
}

std::vector<TileGrid::Cell> TileGrid::Cells(int columns) const {
    std::vector<Cell> cells;
    int row = 0, column = 0;
    for (host::RectTransform* child : LayoutChildren()) {
        if (child->GetObject().GetComponent<WholeRow>() != nullptr) {
            // Closes a partly filled row first; a full one has already moved `row` on. In two
            // columns, tile, WholeRow, tile get rows 0, 1 and 2.
            if (column > 0) ++row;
            cells.push_back({child, row++, -1});
            column = 0;
            continue;
        }
        cells.push_back({child, row, column});
        if (++column == columns) {
            column = 0;
            ++row;
        }
    }
    return cells;
}

namespace {

// Each row's least and preferred height.
void RowHeights(const std::vector<host::RectTransform*>& children, const std::vector<int>& rows,
                int rowCount, host::LayoutContext& context, std::vector<float>& min,
                std::vector<float>& preferred) {
    min.assign(std::size_t(rowCount), 0);
    preferred.assign(std::size_t(rowCount), 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const host::LayoutSizes s = context.SizesOf(*children[i], host::Axis::Vertical);
        const auto r = std::size_t(rows[i]);
        min[r] = std::max(min[r], s.min);
        // A preferred height below the minimum counts as the minimum.
        preferred[r] = std::max(preferred[r], std::max(s.min, s.preferred));
    }
}

}  // namespace

host::LayoutSizes TileGrid::GetLayoutSizes(host::Axis axis, host::LayoutContext& context) const {
    const std::vector<Cell> cells = Cells(Columns());
    if (axis == host::Axis::Horizontal) {
        float min = 0, preferred = 0;
        // One child's width is enough, whatever the current column count, because the grid can
        // fall back to a single column.
        for (const Cell& cell : cells) {
            const host::LayoutSizes s = context.SizesOf(*cell.child, axis);
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
        }
        min += padding.Horizontal();
        return {min, std::max(min, preferred + padding.Horizontal()), -1};
    }
    std::vector<host::RectTransform*> children;
    std::vector<int> rows;
    for (const Cell& cell : cells) {
        children.push_back(cell.child);
        rows.push_back(cell.row);
    }
    // Rows are numbered in order without gaps, so the last cell holds the highest.
    const int rowCount = cells.empty() ? 0 : cells.back().row + 1;
    std::vector<float> min, preferred;
    RowHeights(children, rows, rowCount, context, min, preferred);
    float totalMin = padding.Vertical(), totalPreferred = padding.Vertical();
    for (int r = 0; r < rowCount; ++r) {
        totalMin += min[std::size_t(r)] + (r > 0 ? spacing : 0);
        totalPreferred += preferred[std::size_t(r)] + (r > 0 ? spacing : 0);
    }
    return {totalMin, std::max(totalMin, totalPreferred), -1};
}

void TileGrid::SetLayout(host::Axis axis, host::LayoutContext& context) {
    const int columns = Columns();
    const std::vector<Cell> cells = Cells(columns);
    if (cells.empty()) return;
    if (axis == host::Axis::Horizontal) {
        const float inner = Transform().Size().x - padding.Horizontal();
        // Inner 901 with two columns and spacing 20 gives cells of 440; the second starts 460 in
        // and is 441 wide.
        const float cell = std::floor((inner - float(columns - 1) * spacing) / float(columns));
        for (const Cell& c : cells) {
            if (c.column < 0) {
                SetChildAlongAxis(*c.child, axis, padding.left, inner);
                continue;
            }
            // The last column takes what rounding left, so the edges line up.
            const float x = padding.left + float(c.column) * (cell + spacing);
            const float width = c.column == columns - 1 ? inner - (x - padding.left) : cell;
            SetChildAlongAxis(*c.child, axis, x, width);
        }
        return;
    }
    std::vector<host::RectTransform*> children;
    std::vector<int> rows;
    for (const Cell& c : cells) {
        children.push_back(c.child);
        rows.push_back(c.row);
    }
    const int rowCount = cells.back().row + 1;
    std::vector<float> min, preferred;
    RowHeights(children, rows, rowCount, context, min, preferred);
    // Each row's top builds on the one before it, so this runs in ascending order.
    std::vector<float> top(std::size_t(rowCount), padding.top);
    for (int r = 1; r < rowCount; ++r)
        top[std::size_t(r)] = top[std::size_t(r - 1)] + preferred[std::size_t(r - 1)] + spacing;
    for (const Cell& c : cells)
        SetChildAlongAxis(*c.child, axis, top[std::size_t(c.row)], preferred[std::size_t(c.row)]);
}

}  // namespace ui
