/*
 * Resizes its own rectangle, one axis per SetLayout call, to the minimum or preferred size the
 * layout context gives, and is registered with the GuiSystem while enabled.
 */
#include "host/gui/ContentSizeFitter.h"

#include "host/gui/GuiSystem.h"

namespace host {

void ContentSizeFitter::SetLayout(Axis axis, LayoutContext& context) {
    const Fit fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    RectTransform& rect = Transform();
    const LayoutSizes sizes = context.SizesOf(rect, axis);
    const float target = fit == Fit::MinSize ? sizes.min : sizes.preferred;
    // Starts from the current size so that the other axis keeps its value.
    Vector2 size = rect.Size();
    if (axis == Axis::Horizontal)
        size.x = target;
    else
        size.y = target;
    rect.SetSize(size);
}

void ContentSizeFitter::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).Register(*this);
}

void ContentSizeFitter::OnDisable() {
    Component::OnDisable();
    GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace host
