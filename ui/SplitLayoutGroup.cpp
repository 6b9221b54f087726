/*
 * Places the first child beside the others when the group is wide enough, and otherwise stacks
 * them all. The size query and the placement each ask IsSplit afresh, so the group's width must be
 * settled before the vertical pass. That pass reads the children's current heights and sets none,
 * so those must be settled too.
 */
#include "ui/SplitLayoutGroup.h"

#include <algorithm>

namespace ui {

bool SplitLayoutGroup::IsSplit() const {
    return Transform().Size().x >= splitWidth && LayoutChildren().size() >= 2;
}

host::LayoutSizes SplitLayoutGroup::GetLayoutSizes(host::Axis axis,
                                                   host::LayoutContext& context) const {
    const auto children = LayoutChildren();
    const bool split = IsSplit();
    if (axis == host::Axis::Horizontal) {
        float widest = 0;
        for (host::RectTransform* child : children)
            widest = std::max(widest, context.SizesOf(*child, axis).min);
        // Both sides are counted at the widest child's minimum, whichever side it is on: 300 with
        // a gap of 20 gives 620 plus padding.
        const float min = padding.Horizontal() + (split ? 2 * widest + gap : widest);
        return {min, min, -1};
    }
    float stacked = 0, left = 0, right = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float h = children[i]->Size().y;
        stacked += h + (i > 0 ? spacing : 0);
        if (i == 0)
            left = h;
        else
            right += h + (i > 1 ? spacing : 0);
    }
    const float height = padding.Vertical() + (split ? std::max(left, right) : stacked);
    return {height, height, -1};
}

void SplitLayoutGroup::SetLayout(host::Axis axis, host::LayoutContext&) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const bool split = IsSplit();
    if (axis == host::Axis::Horizontal) {
        const float inner = Transform().Size().x - padding.Horizontal();
        if (!split) {
            for (host::RectTransform* child : children)
                SetChildAlongAxis(*child, axis, padding.left, inner);
            return;
        }
        // Only the first side is rounded down and the other takes the rest: inner 985, gap 20 and
        // share 0.5 give 482 and 483.
        const float first = std::floor((inner - gap) * firstShare);
        SetChildAlongAxis(*children[0], axis, padding.left, first);
        for (std::size_t i = 1; i < children.size(); ++i)
            SetChildAlongAxis(*children[i], axis, padding.left + first + gap, inner - gap - first);
        return;
    }
    float y = padding.top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Child 1 starts the right side at the top again; later children continue below it.
        if (split && i == 1) y = padding.top;
        SetChildAlongAxis(*children[i], axis, y, std::nullopt);
        y += children[i]->Size().y + spacing;
    }
}

}  // namespace ui
