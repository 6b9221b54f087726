/*
 * Sets the container's height from its active children. Both OnEnable and LateUpdate go through
 * FitAfterFrame, which refreshes the cached children if their number differs, sets the height and
 * then requests a layout. LateUpdate is used so that changes made in the frame's Update steps are
 * already in the heights.
 */
#include "ui/CustomContentSizeFitter.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace ui {

void CustomContentSizeFitter::Awake() {
    CanvasScript::Awake();
    UpdateChildren();
}

void CustomContentSizeFitter::OnEnable() {
    CanvasScript::OnEnable();
    // Fits in the same frame in which it is enabled again.
    FitAfterFrame();
}

void CustomContentSizeFitter::LateUpdate() {
    CanvasScript::LateUpdate();
    FitAfterFrame();
}

void CustomContentSizeFitter::UpdateChildren() {
    children.clear();
    host::RectTransform& self = Transform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        host::RectTransform& child = self.Child(i);
        if (child.GetObject().ActiveInHierarchy()) children.emplace_back(child);
    }
}

float CustomContentSizeFitter::GetContentHeight() {
    const bool childLost =
        std::any_of(children.begin(), children.end(), [](const auto& c) { return !c; });
    // ChildCount includes inactive children and the cache does not, so while a child is inactive
    // the numbers differ and the list is rebuilt.
    if (Transform().ChildCount() != children.size() || childLost) UpdateChildren();
    float height = 0;
    // Checked again here because a cached child may have been switched off or destroyed since the
    // list was built.
    for (const auto& child : children)
        if (child && child->GetObject().ActiveInHierarchy()) height += child->Size().y;
    return height;
}

void CustomContentSizeFitter::FitContentHeight() {
    if (!trans) {
        host::Log::Error(ToString() + ": no rectangle transform to fit");
        return;
    }
    // Children of 40 and 60 with an offset of 10 give 110; with no active children the height is
    // the offset alone.
    trans->SetHeight(GetContentHeight() + offset.y);
}

void CustomContentSizeFitter::FitAfterFrame() {
    if (Transform().ChildCount() != children.size()) UpdateChildren();
    FitContentHeight();
    host::GuiSystem::Of(GetScene()).RequestLayout();
}

void CustomContentSizeFitter::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(children);
}

}  // namespace ui
