#pragma once

#include "host/core/Ref.h"
#include "host/core/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/RectTransform.h"

namespace ui {

// The base of most UI components: it keeps its own rectangle at hand as
// `trans` and finds the canvas it is drawn on.
class CanvasScript : public host::Component {
    HOST_COMPONENT(CanvasScript)

public:
    CanvasScript() = default;

    // The object's own rectangle; none until the creation step has run.
    host::Ref<host::RectTransform> trans;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    // Derived classes that override a step run this one first.
    void Awake() override;
    void Start() override {}
};

}  // namespace ui
