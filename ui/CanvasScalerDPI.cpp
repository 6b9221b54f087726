/*
 * Picks a factor from the screen's dots per inch and sets it on the canvas of the same object
 * during Awake; a later change of the screen is not followed.
 */
#include "ui/CanvasScalerDPI.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace ui {

float CanvasScalerDPI::BaseScaleFactor(float dotsPerInch) {
    // The bounds run from high to low and the first match wins: 320 fails 540 and 480 and gets
    // 1.5.
    if (dotsPerInch >= 540) return 2.5f;
    if (dotsPerInch >= 480) return 2.0f;
    if (dotsPerInch >= 300) return 1.5f;
    if (dotsPerInch >= 240) return 1.0f;
    return 0.7f;
}

void CanvasScalerDPI::Awake() {
    Component::Awake();
    canvas = GetComponent<host::Canvas>();
    ScaleByDPI();
}

void CanvasScalerDPI::ScaleByDPI() {
    if (!canvas) canvas = GetComponent<host::Canvas>();
    if (!canvas) {
        host::Log::Error(ToString() + ": needs a canvas on its own object to scale");
        return;
    }
    canvas->SetScaleFactor(BaseScaleFactor(GetScene().ScreenDpi()) * scaleFactorFactor);
}

void CanvasScalerDPI::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(canvas);
}

}  // namespace ui
