/*
 * Passes each click on the button found in Awake to the controller as an animated switch. The
 * target is read at click time; an empty one goes on as null, which asks for all panels to be
 * hidden.
 */
#include "screens/PanelNavigationButton.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void PanelNavigationButton::Awake() {
    Component::Awake();
    button = GetComponent<host::Button>();
    if (!button) {
        host::Log::Error(ToString() + ": no button on this object to navigate with");
        return;
    }
    clicked += button->OnClick.Subscribe(this, &PanelNavigationButton::HandleClicked);
}

void PanelNavigationButton::HandleClicked() {
    if (controller) controller->SetActivePanel(panel.Get(), false);
}

void PanelNavigationButton::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(controller, panel, button);
}

}  // namespace screens
