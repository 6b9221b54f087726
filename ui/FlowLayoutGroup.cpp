/*
 * Fits a number of equal cells into the group's width and places them row by row. Arrange decides
 * on size, gap and rows; GetLayoutSizes and SetLayout both call it with the rectangle's current
 * width, so the reported height and the placing agree while that width stays the same.
 */
#include "ui/FlowLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace ui {

FlowLayoutGroup::Arrangement FlowLayoutGroup::Arrange(float width, int count) const {
    // perRow is at least 1 even without cells, because SetLayout divides by it.
    Arrangement a{cellSize, spacing, std::max(count, 1), count > 0 ? 1 : 0};
    if (count <= 0) return a;
    const float room = std::max(0.0f, width - padding.Horizontal());
    const float needed = float(count) * cellSize + float(count - 1) * spacing;
    if (needed <= room) return a;
    // Scaling cells and gaps alike fills the room exactly. Ten default cells need 288; in 200
    // units they shrink to 12.5 with gaps of about 8.3.
    const float shrink = room / needed;
    if (cellSize * shrink >= minCellSize) {
        a.cell = cellSize * shrink;
        a.gap = spacing * shrink;
        return a;
    }
    a.cell = minCellSize;
    a.gap = cellSize > 0 ? spacing * minCellSize / cellSize : spacing;
    // A row has one gap fewer than cells, hence the extra gap added to the room. In 144 units the
    // cell is 10 and the gap about 6.7, so 9 fit and ten cells take 2 rows. The minimum of 1 still
    // places a cell wider than the room.
    a.perRow = std::max(1, int(std::floor((room + a.gap) / (a.cell + a.gap))));
    a.rows = (count + a.perRow - 1) / a.perRow;
    return a;
}

host::LayoutSizes FlowLayoutGroup::GetLayoutSizes(host::Axis axis, host::LayoutContext&) const {
    const int count = int(LayoutChildren().size());
    if (axis == host::Axis::Horizontal) {
        const float preferred =
            count > 0 ? float(count) * cellSize + float(count - 1) * spacing : 0;
        return {minCellSize + padding.Horizontal(), preferred + padding.Horizontal(), -1};
    }
    // The height follows from the width the rectangle has now, so it is right only once the width
    // has been set.
    const Arrangement a = Arrange(Transform().Size().x, count);
    const float height = a.rows > 0 ? float(a.rows) * a.cell + float(a.rows - 1) * a.gap : 0;
    return {height + padding.Vertical(), height + padding.Vertical(), -1};
}

void FlowLayoutGroup::SetLayout(host::Axis axis, host::LayoutContext&) {
    const std::vector<host::RectTransform*> children = LayoutChildren();
    const int count = int(children.size());
    const host::Vector2 size = Transform().Size();
    const Arrangement a = Arrange(size.x, count);
    const float contentHeight = a.rows > 0 ? float(a.rows) * a.cell + float(a.rows - 1) * a.gap : 0;
    for (int i = 0; i < count; ++i) {
        const int row = i / a.perRow, column = i % a.perRow;
        if (axis == host::Axis::Horizontal) {
            // The last row may hold fewer cells, so its offset is worked out from its own width.
            const int inRow = std::min(a.perRow, count - row * a.perRow);
            const float rowWidth = float(inRow) * a.cell + float(inRow - 1) * a.gap;
            const float left = StartOffset(axis, rowWidth);
            SetChildAlongAxis(*children[i], axis, left + float(column) * (a.cell + a.gap), a.cell);
        } else {
            const float top = StartOffset(axis, contentHeight);
            SetChildAlongAxis(*children[i], axis, top + float(row) * (a.cell + a.gap), a.cell);
        }
    }
}

}  // namespace ui
