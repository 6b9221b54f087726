#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/PointerHandler.h"
#include "host/scene/Component.h"

namespace host {

// A scroll view: `content` (a child of `viewport`, usually sized by a
// content size fitter) moves inside `viewport` (this object's own rectangle
// when unset), which clips it (a RectMask is added to the viewport when it
// has none). Dragging moves the content with the pointer, the wheel by
// scrollSensitivity canvas units per step; what either cannot use at the end
// of the range goes on to a scroll view around this one. The content never leaves the
// viewport's edges (it is clamped after every move and after each frame's
// layout). Content smaller than the viewport rests at its pivot's side (top
// for a top pivot). No inertia: the content stops when the pointer does.
class ScrollRect final : public Component, public PointerDragHandler, public PointerScrollHandler {
    HOST_COMPONENT(ScrollRect)

public:
    ScrollRect() = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;

    // Raised with the normalized position whenever the content moves.
    Event<ScrollRect, Vector2> OnValueChanged;

    // 0 shows the content's left / bottom edge, 1 its right / top edge; a
    // content that fits in the viewport reads 0 or 1 by the side it rests at.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    bool IsDragging() const { return dragging; }
    // Moves the content back inside the viewport's edges.
    void Clamp();
    // Moves the content the least that shows `target` (inside the content)
    // whole, or its top when it is taller than the viewport.
    void BringIntoView(const RectTransform& target);
    RectTransform* Viewport() const;

    void HandleBeginDrag(const PointerEvent& event) override;
    Vector2 HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    Vector2 HandleScroll(const PointerEvent& event, Vector2 wheel) override;

    void VisitRefs(RefVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Content and viewport bounds in the viewport's own units.
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool GetBounds(Bounds& bounds) const;
    // Moves the content by `delta` viewport units on the enabled axes.
    void MoveContent(Vector2 delta);
    Vector2 ClampOffset(const Bounds& bounds) const;

    bool dragging = false;
};

}  // namespace host
