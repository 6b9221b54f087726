/*
 * Switches header, body and footer between tall and short heights during layout, judged by the
 * height of its own object. It is registered with the GUI system only while enabled.
 */
#include "app/FrameFit.h"

#include "app/Style.h"
#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace app {

void FrameFit::SetLayout(host::Axis axis, host::LayoutContext&) {
    // Only heights change, so the horizontal pass has nothing to do.
    if (axis != host::Axis::Vertical || !header || !body || !footer) return;
    const bool small = Transform().Size().y < style::SHORT_SCREEN_HEIGHT;
    const float top = small ? style::SHORT_HEADER_HEIGHT : style::HEADER_HEIGHT;
    const float bottom = small ? style::SHORT_FOOTER_HEIGHT : style::FOOTER_HEIGHT;
    // Offsets from a top edge count downwards, hence the minus signs. The body uses the same two
    // numbers as its neighbours, so no gap opens. Equal values are not written again.
    const auto set = [](host::RectTransform& r, host::Vector2 min, host::Vector2 max) {
        if (r.OffsetMin() != min) r.SetOffsetMin(min);
        if (r.OffsetMax() != max) r.SetOffsetMax(max);
    };
    set(*header, {header->OffsetMin().x, -top}, header->OffsetMax());
    set(*footer, footer->OffsetMin(), {footer->OffsetMax().x, bottom});
    set(*body, {body->OffsetMin().x, bottom}, {body->OffsetMax().x, -top});
}

void FrameFit::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(header, body, footer);
}

void FrameFit::OnEnable() {
    Component::OnEnable();
    host::GuiSystem::Of(GetScene()).Register(*this);
}

void FrameFit::OnDisable() {
    Component::OnDisable();
    host::GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace app
