#pragma once

#include <cstdint>

namespace ui {

// How a VisibilityController shows and hides its object.
enum class AppearMode : std::int32_t {
    Alpha = 0,    // fade the canvas group (else the graphic) in and out
    Scale = 1,    // scale the rectangle between (0, 0, 0) and (1, 1, 1)
    NoTween = 2,  // switch at once
    Custom = 3,   // the controller's CustomTweener animates
};

}  // namespace ui
