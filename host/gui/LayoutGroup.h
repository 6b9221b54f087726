#pragma once

#include <optional>
#include <vector>

#include "host/gui/Layout.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"

namespace host {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active direct children (those
// without LayoutElement::ignoreLayout) inside its rectangle less the
// padding, from the top-left; a placed child is pinned by its top-left
// anchor. Its own preferred size is what its children need.
class LayoutGroup : public Component, public LayoutController, public LayoutSizeSource {
public:
    Padding padding;
    // Where children that leave space over sit.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    std::vector<RectTransform*> LayoutChildren() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void OnEnable() override;
    void OnDisable() override;

    // Offset from the top-left (x right, y down) where content of this size
    // (without padding) starts, by the alignment.
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    // Pins the child by its top-left anchor at `position` (from the group's
    // top-left, y down) and, when given, sets its size along the axis.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position,
                                  std::optional<float> size);
};

// A row or a column. Along the main axis children follow each other with
// `spacing`; when the group has room over, children with flexible size
// (every child, with childForceExpand) share it, else the alignment places
// them; when it has less room than preferred, sizes shrink towards the
// minimum. With childControl off a child keeps its own size on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes GetLayoutSizes(Axis axis, LayoutContext& context) const override;
    void SetLayout(Axis axis, LayoutContext& context) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    LayoutSizes ChildSizes(RectTransform& child, Axis axis, LayoutContext& context) const;
    bool vertical;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    HOST_COMPONENT(VerticalLayoutGroup)

public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    HOST_COMPONENT(HorizontalLayoutGroup)

public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace host
