#pragma once

#include "host/core/Ref.h"
#include "host/scene/Object.h"
#include "screens/Panel.h"

namespace screens {

// The login screen. The footer (with the navigation buttons) is hidden
// while it is enabled, so the pupil cannot leave without a name step.
class LoginPanel : public Panel {
    HOST_COMPONENT(LoginPanel)

public:
    LoginPanel() = default;

    host::Ref<host::Object> footer;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace screens
