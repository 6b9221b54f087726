#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/gui/Graphic.h"
#include "host/gui/Layout.h"
#include "host/gui/ScrollRect.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace ui {

// A thin bar along the right edge of a vertical scroll view that shows, while
// the content is taller than the view, that it scrolls and how far: as long
// as the view is to the content, at the place the view shows. Put it on a
// child of the scroll view's viewport, outside the content; `bar` is the
// graphic it shows and hides. Runs in the layout passes, after the content
// has its size.
class ScrollCue final : public host::Component, public host::LayoutController {
    HOST_COMPONENT(ScrollCue)

public:
    ScrollCue() = default;

    host::Ref<host::ScrollRect> scroll;
    host::Ref<host::Graphic> bar;
    float width = 6;
    float inset = 8;  // from the viewport's right edge
    float minLength = 32;

    // Whether the content overflows the view, as the cue last showed.
    bool Showing() const { return showing; }

    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }
    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showing = false;
};

// Moves a scroll view's content over `seconds` so that `target` (inside the
// content) shows whole in the viewport, `margin` units from its edge where
// the view allows; nothing when it shows already.
host::Tween ScrollIntoView(host::ScrollRect& scroll, const host::RectTransform& target,
                           float seconds, float margin = 12);
// The same for `target` together with `alsoShow`, as many of them as fit
// the view with it: where not all do, the first ones are given up first.
host::Tween ScrollIntoView(host::ScrollRect& scroll, const host::RectTransform& target,
                           const std::vector<const host::RectTransform*>& alsoShow, float seconds,
                           float margin = 12);

// Brings its own rectangle into view of `scroll` when it is switched on
// (after that frame's layout, so its place is known).
class ScrollIntoViewOnEnable final : public host::Component {
    HOST_COMPONENT(ScrollIntoViewOnEnable)

public:
    ScrollIntoViewOnEnable() = default;

    static constexpr float SECONDS = 0.25f;
    host::Ref<host::ScrollRect> scroll;
    // Shown with it where they fit (see ScrollIntoView), the first given up
    // first; set by whoever switches it on.
    std::vector<host::Ref<host::RectTransform>> alsoShow;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
};

}  // namespace ui
