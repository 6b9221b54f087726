#include "host/gui/LayoutGroup.h"

#include <algorithm>

#include "host/gui/ComponentLookup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/LayoutElement.h"

namespace host {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Object& object = GetObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        const LayoutElement* element = FindExact<LayoutElement>(child);
        if (element != nullptr && element->Enabled() && element->ignoreLayout) continue;
        children.push_back(&child.Transform());
    }
    return children;
}

void LayoutGroup::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).Register(*this);
}

void LayoutGroup::OnDisable() {
    Component::OnDisable();
    GuiSystem::Of(GetScene()).Unregister(*this);
}

float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    const bool h = axis == Axis::Horizontal;
    const float required = requiredWithoutPadding + (h ? padding.Horizontal() : padding.Vertical());
    const float surplus = Along(Transform().Size(), axis) - required;
    const float fraction =
        h ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    return (h ? padding.left : padding.top) + surplus * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position,
                                    std::optional<float> size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == Axis::Horizontal) {
        if (size) sizeDelta.x = *size;
        anchored.x = position + sizeDelta.x * pivot.x;
    } else {
        if (size) sizeDelta.y = *size;
        anchored.y = -position - sizeDelta.y * (1 - pivot.y);
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, Axis axis,
                                                        LayoutContext& context) const {
    const bool h = axis == Axis::Horizontal;
    const bool control = h ? childControlWidth : childControlHeight;
    const bool expand = h ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (!control) {
        const float own = Along(child.Size(), axis);
        sizes = {own, own, 0};
    } else {
        sizes = context.SizesOf(child, axis);
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(Axis axis,
                                                            LayoutContext& context) const {
    const float pad = axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical();
    const bool alongOther = vertical != (axis == Axis::Vertical);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const auto children = LayoutChildren();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, context);
        if (alongOther) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOther && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    return {totalMin, std::max(totalMin, totalPreferred), totalFlexible};
}

// Called once per axis (horizontal first, so wrapped text knows its width
// before heights are asked). Two cases: across the group's direction every
// child gets the whole inner space on its own; along it the children share
// the space one after another.
void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis, LayoutContext& context) {
    const bool h = axis == Axis::Horizontal;
    const float size = Along(Transform().Size(), axis);
    const bool control = h ? childControlWidth : childControlHeight;
    const float alignment =
        h ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const bool alongOther = vertical != (axis == Axis::Vertical);
    const float pad = h ? padding.Horizontal() : padding.Vertical();
    const auto children = LayoutChildren();

    if (alongOther) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis, context);
            // 1. Each child's size: the inner space, but never below its
            //    minimum, and beyond its preferred size only if it is flexible.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            // 2. Where it starts: the padding plus the alignment's share of
            //    what is left over.
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // A child that keeps its own size is aligned inside the
                // slot it would have had.
                const float offset = (required - Along(child->Size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offset, std::nullopt);
            }
        }
        return;
    }

    // 1. The group's totals (children plus spacing and padding).
    float position = h ? padding.left : padding.top;
    const LayoutSizes total = GetLayoutSizes(axis, context);
    // 2. Space beyond the preferred total goes to the flexible children by
    //    their weight; with none flexible, the alignment moves the whole run.
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - pad);
        else
            flexibleShare = surplus / total.flexible;
    }
    // 3. Space between the minimum and the preferred total: every child gets
    //    the same fraction of the way from its minimum to its preferred size.
    //    Below the minimum total children keep their minimum and overflow.
    float towardsPreferred = 0;
    if (total.min != total.preferred)
        towardsPreferred =
            std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    // 4. Place the children one after another, spacing between them.
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, context);
        const float childSize =
            s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offset = (childSize - Along(child->Size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offset, std::nullopt);
        }
        position += childSize + spacing;
    }
}

}  // namespace host
