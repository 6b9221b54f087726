#pragma once

#include "host/tween/Ease.h"
#include "ui/CustomTweener.h"

namespace ui {

// Shows by growing its own object's local scale to (1, 1, 1) and hides by
// shrinking it to (0, 0, 0). With fullTween every animation starts from the
// opposite end, so a show always grows from nothing.
class ScaleTweener : public CustomTweener {
    HOST_COMPONENT(ScaleTweener)

public:
    float tweenDuration = 0.2f;
    host::Ease appearEase = host::Ease::InOutSine;
    host::Ease disappearEase = host::Ease::InOutSine;
    bool fullTween = true;

    host::Tween Appear() override;
    host::Tween Disappear() override;
    void AppearImmediate() override;
    void DisappearImmediate() override;
};

}  // namespace ui
