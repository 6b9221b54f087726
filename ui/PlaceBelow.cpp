/*
 * In the vertical pass, turns the world distance from the parent's top to the bottom of `above`
 * into a top offset in the parent's units.
 */
#include "ui/PlaceBelow.h"

#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace ui {

void PlaceBelow::SetLayout(host::Axis axis, host::LayoutContext&) {
    if (axis != host::Axis::Vertical || !above) return;
    host::RectTransform& rect = Transform();
    const host::RectTransform* parent = rect.Parent();
    if (parent == nullptr || !above->GetObject().ActiveInHierarchy()) return;
    const host::Rect box = parent->WorldRect();
    const float scale = parent->LossyScale().y;
    if (!(scale > 0)) return;
    // With the parent's top at 600, the bottom of `above` at 400, scale 2 and gap 10, this is 200
    // / 2 + 10 = 110, stored as -110.
    const float distance = (box.y + box.height - above->WorldRect().y) / scale + gap;
    host::Vector2 offset = rect.OffsetMax();
    // The stored offset is negative, so this sum is the change still needed.
    if (std::abs(offset.y + distance) < 0.01f) return;
    offset.y = -distance;
    rect.SetOffsetMax(offset);
}

void PlaceBelow::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(above);
}

void PlaceBelow::OnEnable() {
    Component::OnEnable();
    host::GuiSystem::Of(GetScene()).Register(*this);
}

void PlaceBelow::OnDisable() {
    Component::OnDisable();
    host::GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace ui
