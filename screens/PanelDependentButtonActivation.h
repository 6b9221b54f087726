#pragma once

#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/scene/Component.h"
#include "screens/Panel.h"
#include "screens/PanelsController.h"

namespace screens {

// Makes the button on its object interactable by the active panel: with
// inclusiveActivation only while one of `panels` is active, without it only
// while none of them is. Until the first navigation after its creation the
// button keeps the state the scene gave it.
class PanelDependentButtonActivation : public host::Component {
    HOST_COMPONENT(PanelDependentButtonActivation)

public:
    PanelDependentButtonActivation() = default;

    host::Ref<PanelsController> controller;
    std::vector<host::Ref<Panel>> panels;
    bool inclusiveActivation = false;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;

private:
    void OnPanelChanged();

    host::Ref<host::Button> button;
    host::Subscriptions panelChanged;
};

}  // namespace screens
