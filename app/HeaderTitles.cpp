/*
 * Finds the controller's active panel in a list of titles and writes the matching text to the
 * header, once in Awake if a controller is set and then after each PanelChanged event until
 * OnDestroy.
 */
#include "app/HeaderTitles.h"

#include "host/scene/RefVisitor.h"

namespace app {

void HeaderTitles::Awake() {
    Component::Awake();
    if (controller) {
        panelChanged += controller->PanelChanged.Subscribe(this, &HeaderTitles::HandlePanelChanged);
        HandlePanelChanged();
    }
}

void HeaderTitles::OnDestroy() {
    Component::OnDestroy();
    panelChanged.Clear();
}

void HeaderTitles::HandlePanelChanged() {
    if (!controller || !header) return;
    const screens::Panel* active = controller->GetActivePanel();
    // A panel without an entry leaves the previous title standing.
    for (const Title& title : titles)
        if (title.panel && title.panel.Get() == active) {
            header->Set(title.text);
            return;
        }
}

void HeaderTitles::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(controller, header);
    for (Title& title : titles) visit(title.panel);
}

}  // namespace app
