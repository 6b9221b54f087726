#pragma once

#include "host/core/Ref.h"
#include "host/gui/Label.h"
#include "ui/CanvasScript.h"

namespace ui {

// Sizes its rectangle to the preferred size of a rich-text label, every
// frame. With resizeHorizontal the width becomes the label's unwrapped width
// and the height that of its unwrapped lines; without it the width stays and
// the height is that of the text wrapped at the label's width.
class AutoExpandText : public CanvasScript {
    HOST_COMPONENT(AutoExpandText)

public:
    bool resizeHorizontal = true;
    bool resizeVertical = true;
    host::Ref<host::Label> textComponent;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Update() override;
};

}  // namespace ui
