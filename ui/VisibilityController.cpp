#include "ui/VisibilityController.h"

#include "host/core/Log.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Graphic.h"
#include "host/gui/GuiTweens.h"
#include "host/scene/RefVisitor.h"
#include "host/tween/Tweens.h"

namespace ui {

void VisibilityController::Awake() {
    CanvasScript::Awake();
}

void VisibilityController::OnEnable() {
    CanvasScript::OnEnable();
    if (appearOnEnable) Appear(false);
    OnEnabled.Raise();
}

void VisibilityController::OnDisable() {
    CanvasScript::OnDisable();
    // A running hide is left alone: it still deactivates when it ends.
    visible = false;
    OnDisabled.Raise();
}

void VisibilityController::SetVisible(bool beVisible, bool immediate) {
    if (immediate) {
        const bool done = beVisible ? AppearImmediate() : DisappearImmediate();
        if (!done) return;
    } else if (!visible && beVisible) {
        Appear(true);
    } else if (visible && !beVisible) {
        Disappear();
    }
    visible = beVisible;
}

void VisibilityController::Appear(bool animated) {
    // A running hide ends first: its completion deactivates the object now,
    // so the show below starts from a clean hidden state.
    tweener.Complete();
    // Activating runs OnEnable inside this call, which with appearOnEnable
    // runs a nested Appear before this one goes on.
    if (!GetObject().ActiveSelf()) Activate();
    visible = true;
    OnAppearing.Raise();
    switch (mode) {
        case AppearMode::Alpha:
            // With nothing to fade the held handle stays as it is.
            if (host::Tween fade = StartFade(1)) {
                tweener = fade;
                if (animated) {
                    TakeInput(false);
                    tweener.OnComplete(*this, [this] { TakeInput(true); });
                }
            }
            return;
        case AppearMode::Scale:
            if (!trans) {
                host::Log::Error(ToString() + ": Scale mode needs a rectangle transform");
                return;
            }
            tweener = host::TweenScale(*trans, host::Vector3::One(), tweenDuration);
            return;
        case AppearMode::NoTween:
            tweener = {};
            return;
        case AppearMode::Custom:
            if (!HasCustomTweener()) return;
            tweener = customTweener->Appear();
            return;
    }
}

void VisibilityController::Disappear() {
    tweener.Complete();
    visible = false;
    OnDisappearing.Raise();
    host::Tween hide;
    switch (mode) {
        case AppearMode::Alpha:
            hide = StartFade(0);
            if (!hide) return;  // nothing to fade: the object stays active
            TakeInput(false);
            break;
        case AppearMode::Scale:
            if (!trans) {
                host::Log::Error(ToString() + ": Scale mode needs a rectangle transform");
                return;
            }
            hide = host::TweenScale(*trans, host::Vector3::Zero(), tweenDuration);
            break;
        case AppearMode::NoTween:
            tweener = {};
            Deactivate();
            return;
        case AppearMode::Custom:
            if (!HasCustomTweener()) return;
            hide = customTweener->Disappear();
            break;
    }
    tweener = hide;
    // Guarded by this controller: the tween's target may outlive it.
    if (tweener) tweener.OnComplete(*this, [this] { Deactivate(); });
}

bool VisibilityController::AppearImmediate() {
    if (mode == AppearMode::Custom) {
        if (!HasCustomTweener()) return false;
        customTweener->AppearImmediate();
    }
    TakeInput(true);
    Activate();
    return true;
}

bool VisibilityController::DisappearImmediate() {
    if (mode == AppearMode::Custom) {
        if (!HasCustomTweener()) return false;
        customTweener->DisappearImmediate();
    }
    Deactivate();
    return true;
}

void VisibilityController::Activate() {
    GetObject().SetActive(true);
}

void VisibilityController::Deactivate() {
    GetObject().SetActive(false);
}

bool VisibilityController::HasCustomTweener() const {
    if (customTweener) return true;
    host::Log::Error(ToString() + ": Custom mode needs a customTweener");
    return false;
}

void VisibilityController::TakeInput(bool take) {
    if (!blockInputWhileAnimating) return;
    if (auto* group = GetComponent<host::CanvasGroup>()) group->SetBlocksRaycasts(take);
}

host::Tween VisibilityController::StartFade(float alpha) {
    // A canvas group fades the whole subtree, so it wins over the graphic.
    if (auto* group = GetComponent<host::CanvasGroup>())
        return host::TweenFade(*group, alpha, tweenDuration);
    if (auto* graphic = GetComponent<host::Graphic>())
        return host::TweenFade(*graphic, alpha, tweenDuration);
    return {};
}

void VisibilityController::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(customTweener);
    visit.Forget(tweener);
}

}  // namespace ui
