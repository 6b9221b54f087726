#pragma once

#include "host/scene/Component.h"

namespace host {

// The root of drawn UI. A root canvas (one with no canvas above it; keep it
// a root object of the scene) covers the screen: in the layout step its
// rectangle becomes the screen size divided by the scale factor, scaled up
// by the scale factor, so its children are laid out in canvas units
// (pixels / scale factor). Root canvases draw in sortingOrder, ties in scene
// order. A canvas below another is drawn as part of it.
class Canvas final : public Component {
    HOST_COMPONENT(Canvas)

public:
    Canvas() = default;

    float ScaleFactor() const { return scaleFactor; }
    // Takes effect at once; a factor of 0 or less is refused with an error.
    void SetScaleFactor(float value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    bool IsRootCanvas() const;
    // Sets the rectangle from the screen and the scale factor (root canvases).
    void FitToScreen();

    // The nearest canvas on `object` or above it; nullptr if none.
    static Canvas* Of(const Object& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor = 1;
    int sortingOrder = 0;
};

}  // namespace host
