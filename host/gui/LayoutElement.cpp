/*
 * Requests a new layout when the element is enabled or disabled, because disabled sources are
 * passed over.
 */
#include "host/gui/LayoutElement.h"

#include "host/gui/GuiSystem.h"

namespace host {

void LayoutElement::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).RequestLayout();
}

void LayoutElement::OnDisable() {
    Component::OnDisable();
    GuiSystem::Of(GetScene()).RequestLayout();
}

}  // namespace host
