/*
 * Sets its rectangle's width in the horizontal pass, as a layout controller registered from
 * OnEnable until OnDisable; an object without a parent keeps its width.
 */
#include "ui/WidthCap.h"

#include <algorithm>

#include "host/gui/GuiSystem.h"

namespace ui {

void WidthCap::SetLayout(host::Axis axis, host::LayoutContext&) {
    if (axis != host::Axis::Horizontal) return;
    const host::Object* parent = GetObject().Parent();
    if (parent == nullptr) return;
    host::RectTransform& rect = Transform();
    const float width = std::floor(std::min(parent->Transform().Size().x, maxWidth));
    // Writes the size only when the width differs, keeping the height.
    if (rect.Size().x != width) rect.SetSize({width, rect.Size().y});
}

void WidthCap::OnEnable() {
    Component::OnEnable();
    host::GuiSystem::Of(GetScene()).Register(*this);
}

void WidthCap::OnDisable() {
    Component::OnDisable();
    host::GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace ui
