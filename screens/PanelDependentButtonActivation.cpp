/*
 * Sets the button's interactable state anew each time the controller raises PanelChanged. Awake
 * looks up the button and subscribes; without a controller it logs an error and leaves the button
 * unmanaged.
 */
#include "screens/PanelDependentButtonActivation.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void PanelDependentButtonActivation::Awake() {
    Component::Awake();
    button = GetComponent<host::Button>();
    if (!controller) {
        host::Log::Error(ToString() + ": no PanelsController set; the button will not follow it");
        return;
    }
    panelChanged +=
        controller->PanelChanged.Subscribe(this, &PanelDependentButtonActivation::OnPanelChanged);
}

void PanelDependentButtonActivation::OnPanelChanged() {
    if (!button) {
        host::Log::Error(ToString() + ": no button on this object to enable");
        return;
    }
    const Panel* active = controller ? controller->GetActivePanel() : nullptr;
    // With no active panel nothing is contained, not even a destroyed entry.
    const bool contained = active != nullptr &&
                           std::any_of(panels.begin(), panels.end(),
                                       [active](const host::Ref<Panel>& p) { return p == active; });
    // With inclusiveActivation false and the active panel listed, true == false disables the
    // button; an unlisted panel, or no active one, gives false == false and enables it.
    button->SetInteractable(contained == inclusiveActivation);
}

void PanelDependentButtonActivation::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(controller, panels, button);
}

}  // namespace screens
