#include "screens/LoginPanel.h"

#include "host/scene/RefVisitor.h"

namespace screens {

void LoginPanel::OnEnable() {
    Panel::OnEnable();
    if (footer) footer->SetActive(false);
}

void LoginPanel::OnDisable() {
    Panel::OnDisable();
    // Not while the footer itself is on its way out with the scene.
    if (footer && !footer->IsBeingDestroyed()) footer->SetActive(true);
}

void LoginPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(footer);
}

}  // namespace screens
