#pragma once

#include <string>

#include "host/gui/Layout.h"
#include "host/scene/Component.h"

namespace ui {

// Makes the label on its object take at most `maxLines` lines at its width:
// its font goes down from `fontSize` (the size it is built with, taken when
// first laid out) a unit at a time to `minFontSize`; a text that still takes
// more lines wraps on at that size. Runs in the layout passes, once the
// width is known and before the heights that depend on it.
class ShrinkToLines final : public host::Component, public host::LayoutController {
    HOST_COMPONENT(ShrinkToLines)

public:
    ShrinkToLines() = default;

    int maxLines = 2;
    float minFontSize = 18;
    float fontSize = 0;  // 0: the label's own size when first laid out

    void SetLayout(host::Axis axis, host::LayoutContext& context) override;
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string fittedText;
    float fittedWidth = -1;
};

}  // namespace ui
