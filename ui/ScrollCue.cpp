/*
 * Sizes and places a scroll bar from the proportions of view and content, and scrolls a chosen
 * rectangle into view. The bar is recomputed in the vertical layout pass, which reaches it only
 * between OnEnable's Register and OnDisable's Unregister. Scrolling works apart from the bar: it
 * compares world rectangles, then tweens the content's anchored y. ScrollIntoViewOnEnable waits
 * for the end of the frame before it measures, because the rectangles must be laid out by then.
 */
#include "ui/ScrollCue.h"

#include <algorithm>
#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"
#include "host/tween/Tweens.h"

namespace ui {

void ScrollCue::SetLayout(host::Axis axis, host::LayoutContext&) {
    if (axis != host::Axis::Vertical || !scroll || !bar || !scroll->content) return;
    host::RectTransform* view = scroll->Viewport();
    if (view == nullptr) return;
    const float viewHeight = view->Size().y;
    const float contentHeight = scroll->content->Size().y;
    // The half unit of slack keeps rounding in the layout from showing a bar for content that just
    // fits.
    const bool overflows = viewHeight > 0 && contentHeight > viewHeight + 0.5f;
    if (bar->Enabled() != overflows) bar->SetEnabled(overflows);
    showing = overflows;
    if (!overflows) return;
    // A view of 400 over content of 1600 gives a bar of 100, which leaves 300 to travel: position
    // 1 (the top) puts it 300 above the view's bottom edge, position 0 on that edge.
    const float length = std::max(minLength, viewHeight * viewHeight / contentHeight);
    const float position = std::clamp(scroll->VerticalNormalizedPosition(), 0.0f, 1.0f);
    host::RectTransform& rect = Transform();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    const host::Vector2 size{width, length};
    const host::Vector2 place{-inset, (viewHeight - length) * position};
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if ((rect.AnchoredPosition() - place).Length() > 0.01f) rect.SetAnchoredPosition(place);
}

void ScrollCue::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(scroll, bar);
}

void ScrollCue::OnEnable() {
    Component::OnEnable();
    host::GuiSystem::Of(GetScene()).Register(*this);
}

void ScrollCue::OnDisable() {
    Component::OnDisable();
    host::GuiSystem::Of(GetScene()).Unregister(*this);
}

namespace {

host::Rect Union(const host::Rect& a, const host::Rect& b) {
    return host::Rect::FromMinMax(
        {std::min(a.x, b.x), std::min(a.y, b.y)},
        {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

}  // namespace

host::Tween ScrollIntoView(host::ScrollRect& scroll, const host::RectTransform& target,
                           float seconds, float margin) {
    return ScrollIntoView(scroll, target, {}, seconds, margin);
}

host::Tween ScrollIntoView(host::ScrollRect& scroll, const host::RectTransform& target,
                           const std::vector<const host::RectTransform*>& alsoShow, float seconds,
                           float margin) {
    host::RectTransform* view = scroll.Viewport();
    host::RectTransform* content = scroll.content.Get();
    if (view == nullptr || content == nullptr || content->Parent() == nullptr) return {};
    const float scale = content->Parent()->LossyScale().y;
    // Written this way round, the test also turns away NaN; the scale is a divisor below.
    if (!(scale > 0)) return {};
    const host::Rect seen = view->WorldRect();
    // The target and as many of the others as fit with it, dropping the
    // first ones first.
    host::Rect wanted = target.WorldRect();
    // Tries ever shorter tails of the list: of three, all, then the last two, then the last. If
    // none fits, or the list is empty, `wanted` stays the target alone.
    for (std::size_t first = 0; first < alsoShow.size(); ++first) {
        host::Rect all = target.WorldRect();
        for (std::size_t i = first; i < alsoShow.size(); ++i)
            if (alsoShow[i] != nullptr) all = Union(all, alsoShow[i]->WorldRect());
        if (all.height <= seen.height - 2 * margin * scale) {
            wanted = all;
            break;
        }
    }
    const float room = seen.height - wanted.height;
    // The margin shrinks to half the spare room, and to 0 when the target is taller than the view.
    const float edge = std::clamp(margin * scale, 0.0f, std::max(0.0f, room / 2));
    // Positive moves the content up, showing what lies below.
    float move = 0;
    if (wanted.y < seen.y + edge) move = seen.y + edge - wanted.y;
    // Tested after the bottom edge and with its move included, so the top wins when both cannot
    // show. With a view from 0 to 100 and a target from -50 to 70, the move is first 50, then 30,
    // which lines up the tops.
    if (wanted.y + wanted.height + move > seen.y + seen.height - edge)
        move = seen.y + seen.height - edge - wanted.y - wanted.height;
    // No further than the content's end.
    const float below = content->WorldRect().y - seen.y;  // <= 0 while content overflows
    const float above = content->WorldRect().y + content->WorldRect().height - seen.y - seen.height;
    // Both bounds include 0, so content shorter than the view is not pushed further out of place.
    move = std::clamp(move, std::min(0.0f, -above), std::max(0.0f, -below));
    if (std::abs(move) < 0.5f) return {};
    const float from = content->AnchoredPosition().y;
    // `move` is in world units and the anchored position in the parent's: at scale 2, a move of 30
    // adds 15.
    const float to = from + move / scale;
    return host::TweenValue(
               *content, [from] { return from; },
               [content](float y) {
                   // Reads the position afresh at each step, so x keeps whatever value it has by
                   // then.
                   host::Vector2 p = content->AnchoredPosition();
                   p.y = y;
                   content->SetAnchoredPosition(p);
               },
               to, seconds)
        .SetEase(host::Ease::OutQuad);
}

void ScrollIntoViewOnEnable::OnEnable() {
    Component::OnEnable();
    RunAtEndOfFrame([this] {
        if (!scroll) return;
        std::vector<const host::RectTransform*> others;
        // Skipping inactive ones keeps the list's order, which decides what is given up first.
        for (const host::Ref<host::RectTransform>& r : alsoShow)
            if (r && r->GetObject().ActiveInHierarchy()) others.push_back(r.Get());
        ScrollIntoView(*scroll, Transform(), others, SECONDS);
    });
}

void ScrollIntoViewOnEnable::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(scroll, alsoShow);
}

}  // namespace ui
