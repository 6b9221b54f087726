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

    // The transform of the nearest canvas on this object or above it, else
    // of the first active canvas in the scene; none while there is none.
    // Searched once and kept until that canvas is destroyed.
    host::RectTransform* CanvasTransform();

    // The position relative to the nearest canvas above: the plain sum of
    // the anchored positions from `trans` up to (not including) the first
    // ancestor that carries a canvas. Anchors and pivots are not taken into
    // account; z is 0.
    host::Vector3 AbsoluteAnchoredPosition() const;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    // Derived classes that override a step run this one first.
    void Awake() override;
    void Start() override {}

private:
    host::Ref<host::RectTransform> canvasTransformCache;
};

}  // namespace ui
