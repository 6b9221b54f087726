/*
 * Both fades and both immediate setters first ask HasCanvasGroup, so without a group they log an
 * error and change nothing, the fades returning an empty tween.
 */
#include "ui/OpacityTweener.h"

#include "host/core/Log.h"
#include "host/gui/GuiTweens.h"
#include "host/scene/RefVisitor.h"

namespace ui {

host::Tween OpacityTweener::Appear() {
    if (!HasCanvasGroup()) return {};
    // Jumps to alpha 0 before the tween is made, so showing a group left at 0.5 restarts from 0
    // instead of continuing from there.
    if (fullTween) DisappearImmediate();
    return host::TweenFade(*canvasGroup, 1, tweenDuration).SetEase(appearEase);
}

host::Tween OpacityTweener::Disappear() {
    if (!HasCanvasGroup()) return {};
    if (fullTween) AppearImmediate();
    return host::TweenFade(*canvasGroup, 0, tweenDuration).SetEase(disappearEase);
}

void OpacityTweener::AppearImmediate() {
    if (HasCanvasGroup()) canvasGroup->SetAlpha(1);
}

void OpacityTweener::DisappearImmediate() {
    if (HasCanvasGroup()) canvasGroup->SetAlpha(0);
}

bool OpacityTweener::HasCanvasGroup() const {
    if (canvasGroup) return true;
    host::Log::Error(ToString() + ": no canvasGroup to fade");
    return false;
}

void OpacityTweener::VisitRefs(host::RefVisitor& visit) {
    CustomTweener::VisitRefs(visit);
    visit(canvasGroup);
}

}  // namespace ui
