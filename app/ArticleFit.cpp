/*
 * Resizes a card, on late updates, to the smaller of its text and the room left for it.
 */
#include "app/ArticleFit.h"

#include <algorithm>
#include <cmath>

#include "host/scene/RefVisitor.h"

namespace app {

void ArticleFit::LateUpdate() {
    Component::LateUpdate();
    if (!text) return;
    host::RectTransform& card = Transform();
    const float own = card.Size().y;
    // The outer min wins: with 80 of text and a minHeight of 120, the card is 80.
    const float wanted = std::floor(std::min(text->Size().y, std::max(minHeight, room.For(own))));
    if (std::abs(wanted - own) > 0.5f) card.SetSizeDelta({card.SizeDelta().x, wanted});
}

void ArticleFit::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(text, room.viewport, room.column, room.reserve, room.sides, room.side);
}

}  // namespace app
