#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/core/Vector2.h"
#include "host/scene/RectTransform.h"
#include "ui/CanvasScript.h"

namespace ui {

// Keeps its container exactly as tall as the sum of the heights of its
// active direct children plus offset.y, after every frame's updates. The
// width is left alone: nothing here measures a content width, and adding
// offset.x to the width at every fit would widen the container every frame.
//
// Disabling it stops the fitting; enabling it fits at once (the
// VerticalContentTweener relies on both).
class CustomContentSizeFitter : public CanvasScript {
    HOST_COMPONENT(CustomContentSizeFitter)

public:
    bool horizontal = true;  // read by no step; kept for the scene
    bool vertical = true;    // read by no step; kept for the scene
    host::Vector2 offset;
    // The rectangles of the active direct children, in child order; kept
    // between fits and refreshed when the child count changes or one of
    // them is destroyed.
    std::vector<host::Ref<host::RectTransform>> children;

    void UpdateChildren();
    // The sum of the heights of the cached children that are active now.
    float GetContentHeight();
    void FitContentHeight();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FitAfterFrame();
};

}  // namespace ui
