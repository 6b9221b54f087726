/*
 * Moves a content rectangle inside a viewport by drag, wheel or code, within the viewport's edges.
 * GetBounds measures both rectangles in viewport units, and MoveContent turns a shift in those
 * units into a new anchored position. Drag and wheel move first, measure again, correct the
 * overshoot through ClampOffset, and return the motion that the content did not take. MoveContent
 * raises nothing itself: its callers compare the anchored position before and after, and raise
 * OnValueChanged when it differs.
 */
#include "host/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/gui/RectMask.h"
#include "host/scene/RefVisitor.h"

namespace host {

namespace {

// Content moves below this (viewport units) count as none.
constexpr float EPSILON = 1e-3f;

// The shift that brings one axis of the content back to rest. Content that fits is placed by its
// pivot: 60 units in a view of 0..100 with pivot 1 go to 40..100. Larger content is moved only
// when a gap shows: at 10..210 it gets -10, at -150..50 it gets +50.
float AxisOffset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
    const float size = contentMax - contentMin, viewSize = viewMax - viewMin;
    if (size <= viewSize) return viewMin + (viewSize - size) * pivot - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

float AxisNormalized(float contentMin, float contentMax, float viewMin, float viewMax) {
    const float size = contentMax - contentMin, viewSize = viewMax - viewMin;
    // The tolerance also keeps the division below away from a zero or tiny range.
    if (size <= viewSize + EPSILON) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content at -50..150 in a view of 0..100 has 50 of its 100 spare units below the view, so it
    // reads 0.5.
    return std::clamp((viewMin - contentMin) / (size - viewSize), 0.0f, 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return IsAttached() ? &Transform() : nullptr;
}

// False without a content that has a parent; ClampOffset and MoveContent dereference both, so call
// them after this succeeds.
bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* view = Viewport();
    RectTransform* moving = content.Get();
    if (view == nullptr || moving == nullptr || moving->Parent() == nullptr) return false;
    bounds.view = view->LocalRect();
    const auto corners = moving->WorldCorners();
    Vector2 min = view->InverseTransformPoint(corners[0]), max = min;
    // The box around all four corners is taken, because content that is rotated against the
    // viewport has no single min and max corner.
    for (const Vector2& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    bounds.content = Rect::FromMinMax(min, max);
    return true;
}

Vector2 ScrollRect::ClampOffset(const Bounds& b) const {
    const Vector2 pivot = content->Pivot();
    Vector2 offset{AxisOffset(b.content.x, b.content.x + b.content.width, b.view.x,
                              b.view.x + b.view.width, pivot.x),
                   AxisOffset(b.content.y, b.content.y + b.content.height, b.view.y,
                              b.view.y + b.view.height, pivot.y)};
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    return offset;
}

// Anchored positions are in the parent's units, so the delta goes from viewport to world to parent
// space; the scales of the two may differ.
void ScrollRect::MoveContent(Vector2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Dropping tiny moves keeps rounding noise in a repeated Clamp from shifting the content and
    // raising events.
    if (std::abs(delta.x) < EPSILON && std::abs(delta.y) < EPSILON) return;
    RectTransform* view = Viewport();
    RectTransform* moving = content.Get();
    const Vector2 world = view->LocalToWorld().ApplyVector(delta);
    const Vector2 local = moving->Parent()->LocalToWorld().Inverse().ApplyVector(world);
    moving->SetAnchoredPosition(moving->AnchoredPosition() + local);
}

void ScrollRect::Clamp() {
    Bounds bounds;
    if (!GetBounds(bounds)) return;
    const Vector2 before = content->AnchoredPosition();
    MoveContent(ClampOffset(bounds));
    if (content->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::BringIntoView(const RectTransform& target) {
    RectTransform* view = Viewport();
    if (view == nullptr || !content) return;
    const auto corners = target.WorldCorners();
    Vector2 min = view->InverseTransformPoint(corners[0]), max = min;
    for (const Vector2& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Rect v = view->LocalRect();
    // The least shift for one axis: with a view of 0..100, a target at 120..150 gets -50 and one
    // already inside gets 0. A target larger than the view is aligned to its high edge vertically
    // and to its low edge horizontally.
    auto axis = [](float lo, float hi, float viewLo, float viewHi, bool highFirst) {
        if (hi - lo > viewHi - viewLo) return highFirst ? viewHi - hi : viewLo - lo;
        if (hi > viewHi) return viewHi - hi;
        if (lo < viewLo) return viewLo - lo;
        return 0.0f;
    };
    const Vector2 before = content->AnchoredPosition();
    MoveContent({axis(min.x, max.x, v.x, v.x + v.width, false),
                 axis(min.y, max.y, v.y, v.y + v.height, true)});
    Clamp();
    if (content->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {0, 0};
    return {AxisNormalized(b.content.x, b.content.x + b.content.width, b.view.x,
                           b.view.x + b.view.width),
            AxisNormalized(b.content.y, b.content.y + b.content.height, b.view.y,
                           b.view.y + b.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Bounds b;
    if (!GetBounds(b)) return;
    // The inverse of AxisNormalized: for 300 units of content in a view of 0..100, 0.25 puts the
    // content's low edge at -50. Limiting the value to 0..1 keeps the view covered, so no clamp
    // follows.
    auto delta = [](float cMin, float cSize, float vMin, float vSize, float v) {
        if (cSize <= vSize) return 0.0f;
        return vMin - std::clamp(v, 0.0f, 1.0f) * (cSize - vSize) - cMin;
    };
    const Vector2 before = content->AnchoredPosition();
    MoveContent({delta(b.content.x, b.content.width, b.view.x, b.view.width, value.x),
                 delta(b.content.y, b.content.height, b.view.y, b.view.height, value.y)});
    if (content->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    // The other axis is passed its present value, which leaves it where it is.
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::HandleBeginDrag(const PointerEvent&) {
    // Without content the drag never starts, and HandleDrag then passes every delta on whole.
    if (!content) return;
    dragging = true;
}

Vector2 ScrollRect::HandleDrag(const PointerEvent& event) {
    RectTransform* moving = content.Get();
    Bounds start;
    if (!dragging || moving == nullptr || moving->Parent() == nullptr || !GetBounds(start))
        return event.delta;
    // The pointer's delta is in scene space, not viewport units, so it is converted straight to
    // the parent's space.
    Vector2 local = moving->Parent()->LocalToWorld().Inverse().ApplyVector(event.delta);
    if (!horizontal) local.x = 0;
    if (!vertical) local.y = 0;
    const Vector2 before = moving->AnchoredPosition();
    moving->SetAnchoredPosition(before + local);
    Bounds bounds;
    // The bounds are measured again because the clamp must see the content where the pointer has
    // just put it.
    if (GetBounds(bounds)) MoveContent(ClampOffset(bounds));
    Bounds end;
    GetBounds(end);
    if (moving->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
    // What the content did not follow, in the pointer's units, is left for
    // the next scroll view out.
    const Vector2 moved = Viewport()->LocalToWorld().ApplyVector(
        {end.content.x - start.content.x, end.content.y - start.content.y});
    const auto left = [](float asked, float done) {
        const float rest = asked - done;
        // A clamp that moved the content the other way leaves nothing over.
        if (std::abs(rest) < EPSILON || rest * asked <= 0) return 0.0f;
        // Content pushed against the pointer would leave more than was asked: 10 asked and -5
        // moved gives 15. The cap hands on 10.
        return std::abs(rest) > std::abs(asked) ? asked : rest;
    };
    return {left(event.delta.x, moved.x), left(event.delta.y, moved.y)};
}

void ScrollRect::HandleEndDrag(const PointerEvent&) {
    dragging = false;
}

Vector2 ScrollRect::HandleScroll(const PointerEvent&, Vector2 wheel) {
    Bounds start;
    if (!content || !GetBounds(start)) return wheel;
    const Vector2 before = content->AnchoredPosition();
    // The sign is flipped because scrolling up has to move the content down: one step at
    // sensitivity 40 asks for -40 in y.
    const Vector2 asked{horizontal ? -wheel.x * scrollSensitivity : 0,
                        vertical ? -wheel.y * scrollSensitivity : 0};
    MoveContent(asked);
    Bounds bounds;
    if (GetBounds(bounds)) MoveContent(ClampOffset(bounds));
    Bounds end;
    GetBounds(end);
    if (content->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
    // The share of each axis the clamp took back is left for the next
    // scroll view out.
    const auto left = [](float wheelAxis, float askedAxis, float moved) {
        // A disabled axis asked for nothing, so its wheel motion goes on untouched.
        if (std::abs(askedAxis) < EPSILON) return wheelAxis;
        // The result is in wheel steps, not units: if 40 were asked and the content moved 10, a
        // quarter is used and 0.75 of a step is left. Movement the other way counts as none used.
        const float used = std::clamp(moved / askedAxis, 0.0f, 1.0f);
        return std::abs(askedAxis) * (1 - used) < EPSILON ? 0.0f : wheelAxis * (1 - used);
    };
    return {left(wheel.x, asked.x, end.content.x - start.content.x),
            left(wheel.y, asked.y, end.content.y - start.content.y)};
}

void ScrollRect::VisitRefs(RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(content, viewport);
}

void ScrollRect::Awake() {
    Component::Awake();
    RectTransform* view = Viewport();
    // An existing mask is kept. The check runs only here, so a viewport assigned later gets no
    // mask from this class.
    if (view != nullptr && view->GetObject().GetComponent<RectMask>() == nullptr)
        view->GetObject().AddComponent<RectMask>();
}

void ScrollRect::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).Register(*this);
}

void ScrollRect::OnDisable() {
    Component::OnDisable();
    // A drag cut short by disabling must not resume on enabling; a new HandleBeginDrag is needed.
    dragging = false;
    GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace host
