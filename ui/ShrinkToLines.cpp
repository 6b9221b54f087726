/*
 * Refits a label's font size in the vertical layout pass, and only when its text or width differs
 * from the last fit.
 */
#include "ui/ShrinkToLines.h"

#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/gui/TextGraphic.h"

namespace ui {

void ShrinkToLines::SetLayout(host::Axis axis, host::LayoutContext&) {
    if (axis != host::Axis::Vertical) return;
    auto* label = GetComponent<host::TextGraphic>();
    if (label == nullptr || !label->Enabled()) return;
    if (fontSize <= 0) fontSize = label->FontSize();
    const float width = label->Transform().Size().x;
    if (label->GetText() == fittedText && std::abs(width - fittedWidth) < 0.01f) return;
    fittedText = label->GetText();
    fittedWidth = width;
    float size = fontSize;
    // Each fit starts again from the full size, so a shorter text or wider label grows back. From
    // 24 with a minimum of 18, the loop can stop at any whole step down to 18.
    label->SetFontSize(size);
    while (size - 1 >= minFontSize && int(label->CurrentLayout().lines.size()) > maxLines) {
        size -= 1;
        label->SetFontSize(size);
    }
}

void ShrinkToLines::OnEnable() {
    Component::OnEnable();
    host::GuiSystem::Of(GetScene()).Register(*this);
}

void ShrinkToLines::OnDisable() {
    Component::OnDisable();
    host::GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace ui
