/*
 * Animates or sets a container's height while handing control of it between tweens and the size
 * fitter. Each show or hide first kills the tweens on the rectangle, so two never drive the height
 * at once.
 */
#include "ui/VerticalContentTweener.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "host/tween/Tweens.h"

namespace ui {

host::RectTransform* VerticalContentTweener::Rectangle() const {
    // Every object of this engine is placed by a rectangle.
    return &Transform();
}

host::Tween VerticalContentTweener::Appear() {
    host::RectTransform* rect = Rectangle();
    if (rect == nullptr || !HasSizeFitter()) return {};
    // Off before the tween starts, or the fitter would compete for the height; the completion
    // below hands it back.
    sizeFitter->SetEnabled(false);
    host::KillTweens(*rect);
    host::Tween grow = TweenHeight(*rect, sizeFitter->GetContentHeight());
    // The callback holds its own reference to the fitter rather than this tweener, and tests it
    // because the fitter may be gone by then.
    grow.OnComplete([fitter = sizeFitter] {
        if (fitter) fitter->SetEnabled(true);
    });
    return grow;
}

host::Tween VerticalContentTweener::Disappear() {
    host::RectTransform* rect = Rectangle();
    if (rect == nullptr) return {};
    // A hide needs no content height, so a missing fitter is tolerated here, unlike in Appear.
    if (sizeFitter) sizeFitter->SetEnabled(false);
    host::KillTweens(*rect);
    return TweenHeight(*rect, 0);
}

void VerticalContentTweener::AppearImmediate() {
    host::RectTransform* rect = Rectangle();
    if (rect == nullptr || !HasSizeFitter()) return;
    // A tween left running would overwrite the height set next.
    host::KillTweens(*rect);
    rect->SetHeight(sizeFitter->GetContentHeight());
    sizeFitter->SetEnabled(true);
}

void VerticalContentTweener::DisappearImmediate() {
    host::RectTransform* rect = Rectangle();
    if (rect == nullptr) return;
    host::KillTweens(*rect);
    rect->SetHeight(0);
    if (sizeFitter) sizeFitter->SetEnabled(false);
}

bool VerticalContentTweener::HasSizeFitter() const {
    if (sizeFitter) return true;
    host::Log::Error(ToString() + ": no sizeFitter to read the content height from");
    return false;
}

host::Tween VerticalContentTweener::TweenHeight(host::RectTransform& rect, float height) {
    // Only the height moves, so a width that stretches with its parent
    // keeps following it during the animation.
    return host::TweenValue(
        rect, [&rect] { return rect.Size().y; }, [&rect](float h) { rect.SetHeight(h); }, height,
        duration);
}

void VerticalContentTweener::VisitRefs(host::RefVisitor& visit) {
    CustomTweener::VisitRefs(visit);
    visit(sizeFitter);
}

}  // namespace ui
