#pragma once

#include "host/core/Ref.h"
#include "host/gui/LayoutGroup.h"
#include "host/scene/Component.h"

namespace ui {

// Gives a scroll view's content column (the layout group on this object) a
// top padding of `maxTop` while its rows fit the viewport with it, and less,
// down to `minTop`, on a screen too short for that, so that the rows move up
// before they need scrolling.
class TopPaddingFit final : public host::Component {
    HOST_COMPONENT(TopPaddingFit)

public:
    TopPaddingFit() = default;

    host::Ref<host::RectTransform> viewport;
    float minTop = 0;
    float maxTop = 0;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void LateUpdate() override;
};

}  // namespace ui
