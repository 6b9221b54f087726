#pragma once

#include "host/core/Ref.h"
#include "host/gui/Canvas.h"
#include "host/scene/Component.h"

namespace ui {

// Sets the scale factor of the canvas on its object from the screen's dots
// per inch, once, when created: dense phone screens get larger UI units.
class CanvasScalerDPI : public host::Component {
    HOST_COMPONENT(CanvasScalerDPI)

public:
    // Multiplies the factor taken from the table.
    float scaleFactorFactor = 1.0f;

    // The table: 540 dpi and up 2.5, from 480 2.0, from 300 1.5, from 240
    // 1.0, below that (and 0, a screen that reports nothing) 0.7. Each bound
    // belongs to the row it opens.
    static float BaseScaleFactor(float dotsPerInch);

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;

private:
    void ScaleByDPI();

    host::Ref<host::Canvas> canvas;
};

}  // namespace ui
