/*
 * Computes how wide and high a grid of equal cells wants to be, and places children into those
 * cells. The work is split by axis: the horizontal step gives children their size, and the
 * vertical step positions them along both axes. The vertical step must therefore come after the
 * width of the grid itself has settled, because in the flexible mode that width decides the column
 * count and so the height.
 */
#include "host/gui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {

namespace {

// Never overflows, whatever `per` is.
int CeilDiv(int count, int per) {
    // Adds one for a remainder instead of rounding up through a larger sum: 7 by 3 is 2 + 1 = 3. A
    // `per` of zero or less gives 0.
    return per <= 0 ? 0 : count / per + (count % per != 0 ? 1 : 0);
}

// How many cells of `cell` fit along `available` with `space` between them.
// Cells that take no room (or less) along the line make no count at all; they
// are laid out as a single column or row.
int Fitting(float available, float pad, float cell, float space) {
    const float step = cell + space;
    if (!(step > 0)) return 1;
    // n cells have n - 1 gaps, so one gap is added to the room before dividing: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from being
    // rounded down to one cell less.
    const float fitting = std::floor((available - pad + space + 0.001f) / step);
    // Kept well inside int, so a tiny step cannot overflow the conversion.
    constexpr float MOST = float(INT_MAX / 2);
    // Written as a negation so that a NaN, which fails every ordered comparison, also ends here.
    if (!(fitting < MOST)) return int(MOST);
    return std::max(1, int(fitting));
}

}  // namespace

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    const Vector2 size = Transform().Size();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = std::max(1, CeilDiv(count, columns));
            break;
        case Constraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = std::max(1, CeilDiv(count, rows));
            break;
        case Constraint::Flexible:
            // Both counts come from the room alone, not from the number of children; SetLayout
            // clamps them to what the children fill.
            columns = Fitting(size.x, padding.Horizontal(), cellSize.x, spacing.x);
            rows = Fitting(size.y, padding.Vertical(), cellSize.y, spacing.y);
            break;
    }
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(Axis axis, LayoutContext&) const {
    const int count = int(LayoutChildren().size());
    if (axis == Axis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minColumns = preferredColumns = std::max(1, constraintCount);
                break;
            case Constraint::FixedRowCount:
                minColumns = preferredColumns = CeilDiv(count, std::max(1, constraintCount));
                break;
            case Constraint::Flexible:
                // Prefers a block about as wide as it is high, in cells: 10 children give 4
                // columns. The minimum stays at one column.
                preferredColumns = std::max(1, int(std::ceil(std::sqrt(float(count)))));
                break;
        }
        // The last cell has no gap after it, so one is taken off: 3 cells of 100 with gaps of 10
        // need 320. With no columns the result would go negative, hence the floor at 0.
        auto width = [&](int columns) {
            return padding.Horizontal() +
                   std::max(0.0f, (cellSize.x + spacing.x) * float(columns) - spacing.x);
        };
        return {width(minColumns), width(preferredColumns), -1};
    }
    int rows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(count, std::max(1, constraintCount));
            break;
        case Constraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            break;
        case Constraint::Flexible:
            // Reads the current width, so the answer is right only once the horizontal step has
            // sized this rectangle.
            rows = CeilDiv(
                count, Fitting(Transform().Size().x, padding.Horizontal(), cellSize.x, spacing.x));
            break;
    }
    const float height =
        padding.Vertical() + std::max(0.0f, (cellSize.y + spacing.y) * float(rows) - spacing.y);
    return {height, height, -1};
}

void GridLayoutGroup::SetLayout(Axis axis, LayoutContext&) {
    const auto children = LayoutChildren();
    if (axis == Axis::Horizontal) {
        // Widths first, so that what is inside a cell wraps at the cell's width.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const int count = int(children.size());
    // Beyond this point there is at least one child, which keeps the upper bounds of the clamps
    // below from falling under 1.
    if (count == 0) return;
    int columns = 1, rows = 1;
    CellCounts(count, columns, rows);
    const bool byRows = startAxis == StartAxis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    int usedX = 0, usedY = 0;
    // The aligned block covers just the cells in use: 5 children at 3 per row use 3 columns and at
    // most 2 rows, and 2 children use 2 columns, not 3.
    if (byRows) {
        usedX = std::clamp(columns, 1, count);
        usedY = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedY = std::clamp(rows, 1, count);
        usedX = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const float requiredX = float(usedX) * cellSize.x + float(usedX - 1) * spacing.x;
    const float requiredY = float(usedY) * cellSize.y + float(usedY - 1) * spacing.y;
    const float startX = StartOffset(Axis::Horizontal, requiredX);
    const float startY = StartOffset(Axis::Vertical, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Starting from the right or the bottom mirrors the index within the used block: with 3
        // columns, the first child goes from column 0 to column 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        RectTransform& child = *children[std::size_t(i)];
        SetChildAlongAxis(child, Axis::Horizontal, startX + (cellSize.x + spacing.x) * float(x),
                          cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical, startY + (cellSize.y + spacing.y) * float(y),
                          cellSize.y);
    }
}

}  // namespace host
