/*
 * Measures the label each frame and writes the result to the component's own rectangle. Without a
 * label it does nothing; without a rectangle it logs an error.
 */
#include "ui/AutoExpandText.h"

#include <optional>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace ui {

void AutoExpandText::Update() {
    CanvasScript::Update();
    if (!textComponent) return;
    if (!trans) {
        host::Log::Error(ToString() + ": no rectangle transform to size");
        return;
    }
    const host::Vector2 current = trans->Size();
    const host::Vector2 preferred =
        resizeHorizontal ? textComponent->GetPreferredValues(std::nullopt)
                         : host::Vector2{current.x, textComponent->PreferredHeight()};
    // An axis whose flag is off gets its current size back, so it stays unchanged.
    trans->SetSize(
        {resizeHorizontal ? preferred.x : current.x, resizeVertical ? preferred.y : current.y});
}

void AutoExpandText::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(textComponent);
}

}  // namespace ui
