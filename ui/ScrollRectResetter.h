#pragma once

#include "host/core/Ref.h"
#include "host/gui/ScrollRect.h"
#include "host/scene/Component.h"

namespace ui {

// Scrolls a scroll view back to its origin each time it is enabled, so a
// panel opens at the top of its list rather than where it was left.
class ScrollRectResetter : public host::Component {
    HOST_COMPONENT(ScrollRectResetter)

public:
    host::Ref<host::ScrollRect> scrollRect;
    bool resetOnEnable = true;

    // Puts the content rectangle's anchored position at (0, 0).
    void ResetScrollView();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
};

}  // namespace ui
