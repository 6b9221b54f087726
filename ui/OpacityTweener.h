#pragma once

#include "host/core/Ref.h"
#include "host/gui/CanvasGroup.h"
#include "host/tween/Ease.h"
#include "ui/CustomTweener.h"

namespace ui {

// Shows by fading a canvas group's opacity to 1 and hides by fading it to 0.
// With fullTween every fade starts from the opposite end.
class OpacityTweener : public CustomTweener {
    HOST_COMPONENT(OpacityTweener)

public:
    float tweenDuration = 0.2f;
    host::Ease appearEase = host::Ease::InOutSine;
    host::Ease disappearEase = host::Ease::InOutSine;
    bool fullTween = true;
    host::Ref<host::CanvasGroup> canvasGroup;

    host::Tween Appear() override;
    host::Tween Disappear() override;
    void AppearImmediate() override;
    void DisappearImmediate() override;

    void VisitRefs(host::RefVisitor& visit) override;

private:
    bool HasCanvasGroup() const;
};

}  // namespace ui
