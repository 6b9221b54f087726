#pragma once

#include "host/scene/Component.h"

namespace host {

// Clips everything below its object to its rectangle (the axis-aligned
// bounds on the screen), for drawing and for the pointer. A scroll view's
// viewport carries one.
class RectMask final : public Component {
    HOST_COMPONENT(RectMask)

public:
    RectMask() = default;
};

}  // namespace host
