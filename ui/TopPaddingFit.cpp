/*
 * Recomputes the column's top padding every late update, and requests a layout only when it
 * changes.
 */
#include "ui/TopPaddingFit.h"

#include <algorithm>
#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace ui {

void TopPaddingFit::LateUpdate() {
    Component::LateUpdate();
    auto* group = GetComponent<host::LayoutGroup>();
    if (group == nullptr || !viewport) return;
    // Taking off the current padding leaves the rows' own height: 900 with padding 150 gives 750,
    // so a viewport of 800 leaves 50.
    const float rows = Transform().Size().y - group->padding.top;
    const float top = std::floor(std::clamp(viewport->Size().y - rows, minTop, maxTop));
    if (std::abs(top - group->padding.top) < 0.5f) return;
    group->padding.top = top;
    host::GuiSystem::Of(GetScene()).RequestLayout();
}

void TopPaddingFit::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(viewport);
}

}  // namespace ui
