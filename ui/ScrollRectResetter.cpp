/*
 * Returns a scroll view's content to anchored position (0, 0), on enable when resetOnEnable is set
 * or on a direct call.
 */
#include "ui/ScrollRectResetter.h"

#include "host/core/Log.h"
#include "host/scene/RectTransform.h"
#include "host/scene/RefVisitor.h"

namespace ui {

void ScrollRectResetter::OnEnable() {
    Component::OnEnable();
    if (resetOnEnable) ResetScrollView();
}

void ScrollRectResetter::ResetScrollView() {
    if (!scrollRect) {
        host::Log::Error(ToString() + ": no scrollRect to reset");
        return;
    }
    // Checked after scrollRect because it reads through it; either missing reference is logged and
    // leaves everything unmoved.
    if (!scrollRect->content) {
        host::Log::Error(ToString() + ": " + scrollRect->ToString() + " has no content to reset");
        return;
    }
    scrollRect->content->SetAnchoredPosition({0, 0});
}

void ScrollRectResetter::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(scrollRect);
}

}  // namespace ui
