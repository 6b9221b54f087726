#pragma once

#include <unordered_map>

#include "host/scene/RectTransform.h"

namespace host {

// Layout in two passes per axis, horizontal first (wrapped text is as tall
// as its width makes it): preferred sizes are gathered bottom-up on demand,
// then controllers place rectangles top-down. GuiSystem runs it in every
// frame's layout step, before drawing.

enum class Axis { Horizontal = 0, Vertical = 1 };

inline constexpr int AxisIndex(Axis axis) {
    return static_cast<int>(axis);
}
inline float Along(Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

// How big a rectangle wants to be along one axis. A negative value means
// "not given" (another source, or 0, decides).
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;

    bool operator==(const LayoutSizes&) const = default;
};

class LayoutContext;

// A component that reports how big its rectangle wants to be: labels,
// images, layout groups and LayoutElement. On one object, for each value the
// source with the highest priority that gives it wins; among equal
// priorities the largest value.
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual LayoutSizes GetLayoutSizes(Axis axis, LayoutContext& context) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

// A component that sets rectangles: layout groups place their children,
// content size fitters size their own rectangle.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(Axis axis, LayoutContext& context) = 0;
    // Fitters size themselves and run before the groups, deepest first.
    virtual bool ControlsOwnSize() const { return false; }
};

// The preferred sizes of one layout pass, remembered per rectangle.
class LayoutContext {
public:
    // The resolved sizes of a rectangle: every value given (0 when no source
    // gives it) and preferred >= min.
    LayoutSizes SizesOf(const RectTransform& rect, Axis axis);
    // Forgets the sizes of one axis (a new pass).
    void Reset(Axis axis) { memo[AxisIndex(axis)].clear(); }

    // The same rule without remembering, for use outside a pass.
    static LayoutSizes Resolve(const RectTransform& rect, Axis axis, LayoutContext& context);

private:
    std::unordered_map<const RectTransform*, LayoutSizes> memo[2];
};

// Preferred size of a rectangle as a layout group would see it now.
float PreferredSize(const RectTransform& rect, Axis axis);

}  // namespace host
