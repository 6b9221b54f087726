#pragma once

#include "host/core/Ref.h"
#include "host/scene/RectTransform.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/CustomTweener.h"

namespace ui {

// Folds a container open and shut: shows by growing its own rectangle's
// height to the height of its content, hides by shrinking it to 0. The width
// is never touched. While it animates, the container's size fitter is off
// (it would rewrite the height after every frame); a finished show turns the
// fitter on again, a hide leaves it off.
class VerticalContentTweener : public CustomTweener {
    HOST_COMPONENT(VerticalContentTweener)

public:
    host::Ref<CustomContentSizeFitter> sizeFitter;
    float duration = 0.2f;

    // This tweener's own rectangle, looked up at every use.
    host::RectTransform* Rectangle() const;

    host::Tween Appear() override;
    host::Tween Disappear() override;
    void AppearImmediate() override;
    void DisappearImmediate() override;

    void VisitRefs(host::RefVisitor& visit) override;

private:
    // Logs and answers false when the fitter is missing.
    bool HasSizeFitter() const;
    host::Tween TweenHeight(host::RectTransform& rect, float height);
};

}  // namespace ui
