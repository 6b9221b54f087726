/*
 * Opens a panel through the scene's PanelsController, so the other panels are hidden and a
 * navigation guard gets its say, while Close changes just this panel's own visibility and raises
 * no PanelChanged.
 */
#include "screens/Panel.h"

#include "host/core/Log.h"
#include "host/scene/Scene.h"
#include "screens/PanelsController.h"

namespace screens {

void Panel::Open() {
    PanelsController* controller = GetPanelsController();
    if (controller == nullptr) {
        host::Log::Error(ToString() + ": no PanelsController in the scene to open this panel");
        return;
    }
    controller->SetActivePanel(this, false);
}

void Panel::Close() {
    SetVisible(false, false);
}

PanelsController* Panel::GetPanelsController() const {
    return GetScene().FindFirstObjectOfType<PanelsController>();
}

}  // namespace screens
