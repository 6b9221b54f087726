#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "ui/AppearMode.h"
#include "ui/CanvasScript.h"
#include "ui/CustomTweener.h"

namespace ui {

// Shows and hides its own object, at once or animated (fade, scale, or a
// CustomTweener). `visible` says whether it counts itself as shown; panel
// navigation reads it. A hide animation deactivates the object when it ends.
//
// States: hidden (inactive, not visible) -> appearing (active, visible, show
// tween running) -> shown -> disappearing (still active, not visible, hide
// tween running) -> hidden when the hide tween ends. NoTween mode and the
// immediate calls skip the animated states.
class VisibilityController : public CanvasScript {
    HOST_COMPONENT(VisibilityController)

public:
    host::Event<VisibilityController> OnAppearing;     // an animated show begins
    host::Event<VisibilityController> OnDisappearing;  // an animated hide begins
    host::Event<VisibilityController> OnEnabled;       // each time the component is enabled
    host::Event<VisibilityController> OnDisabled;      // each time it is disabled

    // Run the animated show each time the component is enabled.
    bool appearOnEnable = true;
    bool visible = false;
    AppearMode mode = AppearMode::NoTween;
    // Seconds, for the Alpha and Scale animations.
    float tweenDuration = 0.2f;
    // In Alpha mode, the pointer passes through the object's canvas group
    // while an animated show or hide runs: what is still fading in or
    // already going takes no tap. An immediate show, and the fade that
    // appearOnEnable runs, take taps at once.
    bool blockInputWhileAnimating = false;
    // The animation of Custom mode.
    host::Ref<CustomTweener> customTweener;

    // Shows or hides, animated or at once. An animated call does nothing when
    // `visible` already says so; an immediate one always runs.
    void SetVisible(bool beVisible, bool immediate);
    void ToggleVisible() { SetVisible(!visible, false); }

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The tween last started by a show or hide; inert once it has ended.
    host::Tween tweener;

private:
    // `animated`: asked for as an animated show (SetVisible), not as the
    // fade of an enable step.
    void Appear(bool animated);
    void Disappear();
    // False when a missing tweener stopped them before the object changed.
    bool AppearImmediate();
    bool DisappearImmediate();
    void Activate();
    void Deactivate();

    // Fades the canvas group on the object, else its graphic, to `alpha`;
    // none when the object has neither.
    host::Tween StartFade(float alpha);
    void TakeInput(bool take);
    bool HasCustomTweener() const;
};

}  // namespace ui
