#pragma once

#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/scene/Component.h"
#include "screens/Panel.h"
#include "screens/PanelsController.h"

namespace screens {

// Makes the button on its object a request to switch to `panel`.
class PanelNavigationButton : public host::Component {
    HOST_COMPONENT(PanelNavigationButton)

public:
    PanelNavigationButton() = default;

    host::Ref<PanelsController> controller;
    host::Ref<Panel> panel;  // the target

    // Does nothing without a controller.
    void HandleClicked();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;

private:
    host::Ref<host::Button> button;
    host::Subscriptions clicked;
};

}  // namespace screens
