/*
 * Each late update works out the largest size that fits the row's width and the room's height at
 * the sprite's aspect ratio, then passes it to the layout and the container.
 */
#include "app/PictureFit.h"

#include <algorithm>
#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace app {

void PictureFit::LateUpdate() {
    Component::LateUpdate();
    if (!container || !element || !container->image) return;
    const auto& sprite = container->image->GetSprite();
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return;
    host::RectTransform& rect = container->Transform();
    if (rect.Size().y <= 0) return;  // hidden
    const float aspect = sprite->rect.height / sprite->rect.width;
    const float maxHeight = std::max(minHeight, room.For(rect.Size().y));
    // Whole units, so that the room read back next frame is the same.
    // As wide as the row is, up to maxWidth.
    const float rowWidth = Transform().Size().x;
    const float widest = rowWidth > 0 ? std::min(maxWidth, rowWidth) : maxWidth;
    // With 300 of height and 500 of width, an aspect of 2 gives 150x300, and 0.5 gives 500x250.
    const float width = std::floor(std::min(widest, maxHeight / aspect));
    const host::Vector2 wanted{width, width * aspect};
    // The tolerance keeps a settled picture from requesting a new layout every frame.
    if (std::abs(element->preferredWidth - width) > 0.01f) {
        element->preferredWidth = width;
        host::GuiSystem::Of(GetScene()).RequestLayout();
    }
    const host::Vector2 size = rect.Size();
    // Sets the height too, which the layout element isn't given here.
    if (std::abs(size.x - wanted.x) > 0.01f || std::abs(size.y - wanted.y) > 0.01f)
        rect.SetSize(wanted);
}

void PictureFit::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(container, element, room.viewport, room.column, room.reserve, room.sides, room.side);
}

}  // namespace app
