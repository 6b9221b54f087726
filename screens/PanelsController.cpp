/*
 * Switches between the listed panels, or hands the request to a guard when one is set. No active
 * panel is stored: the panels' own visible flags are the state, and GetActivePanel searches them
 * in list order. A request by name is resolved to a pointer and takes the same path, guard
 * included.
 */
#include "screens/PanelsController.h"

#include <string>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace screens {

void PanelsController::Awake() {
    CanvasScript::Awake();
    // Forced, so the scene starts with the panel in place and no animation.
    if (initialPanel) SetActivePanel(initialPanel.Get(), true);
}

void PanelsController::LateUpdate() {
    CanvasScript::LateUpdate();
    // Copied over each frame because the slot is a public member that others set and clear without
    // a call to this class.
    GetScene().SetAskBeforeClosing(static_cast<bool>(InterceptNavigationMethod));
}

void PanelsController::SetActivePanel(Panel* panelToActivate, bool forced) {
    if (InterceptNavigationMethod) {
        // Copied: the guard may clear or replace the slot while it runs.
        InterceptMethod intercept = InterceptNavigationMethod;
        // The guard gets the target but not `forced`; whoever carries the request out later
        // chooses that anew.
        intercept(panelToActivate);
    } else if (panels) {
        // Indexed, not iterated: a panel's enable step may reach back here.
        for (std::size_t i = 0; i < panels->size(); ++i) {
            Panel* panel = (*panels)[i].Get();
            if (panel == nullptr) {
                host::Log::Error(ToString() + ": panel " + std::to_string(i) +
                                 " of the list is missing");
                return;
            }
            // The target is hidden first too, so asking for the panel already on screen shows it
            // afresh from the hidden state.
            panel->SetVisible(false, true);
            panel->SetVisible(panel == panelToActivate, forced);
        }
    }
    PanelChanged.Raise();
}

void PanelsController::SetActivePanel(std::string_view childName, bool forced) {
    if (panels) {
        for (const auto& panel : *panels) {
            if (panel && panel->Name() == childName) {
                SetActivePanel(panel.Get(), forced);
                return;
            }
        }
    }
    host::Log::Error(ToString() + ": no panel named '" + std::string(childName) + "' to activate");
}

Panel* PanelsController::GetActivePanel() const {
    if (!panels) return nullptr;
    for (const auto& panel : *panels)
        if (panel && panel->visible) return panel.Get();
    return nullptr;
}

bool PanelsController::HasPanel(const Panel* child) const {
    // Without the null test a null child would match an entry whose reference is empty.
    if (!panels || child == nullptr) return false;
    for (const auto& panel : *panels)
        if (panel.Get() == child) return true;
    return false;
}

bool PanelsController::HasPanel(std::string_view childName) const {
    if (!panels) return false;
    for (const auto& panel : *panels)
        if (panel && panel->Name() == childName) return true;
    return false;
}

void PanelsController::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(initialPanel);
    if (panels) visit(*panels);
}

}  // namespace screens
