#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace ui {

// A pluggable show and hide animation for a VisibilityController in Custom
// mode. Appear and Disappear start the animation and hand back its tween (or
// none); the controller makes a hide's tween deactivate the object when it
// ends. The immediate forms put the object in its shown or hidden look now.
class CustomTweener : public host::Component {
public:
    virtual host::Tween Appear() = 0;
    virtual host::Tween Disappear() = 0;
    virtual void AppearImmediate() = 0;
    virtual void DisappearImmediate() = 0;

protected:
    CustomTweener() = default;
    CustomTweener(const CustomTweener&) = default;
};

}  // namespace ui
