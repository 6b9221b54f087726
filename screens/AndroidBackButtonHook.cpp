/*
 * Polls the Escape key in every update and, while it is held and a controller is set, asks that
 * controller to activate `panel`.
 */
#include "screens/AndroidBackButtonHook.h"

#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace screens {

void AndroidBackButtonHook::Update() {
    Component::Update();
    if (GetScene().Input().IsKeyHeld(host::Key::Escape) && controller)
        controller->SetActivePanel(panel.Get(), false);
}

void AndroidBackButtonHook::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(controller, panel);
}

}  // namespace screens
