/*
 * Keeps an interactable flag and shows the current state as a tint on the target graphic. The flag
 * is combined with the canvas groups, the pressed state is asked of GuiSystem, and disabled wins
 * over pressed. Enabling registers the component and tints at once; disabling unregisters it and
 * restores the normal tint.
 */
#include "host/gui/Selectable.h"

#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"

namespace host {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    StateChanged();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(GetObject()).interactable;
}

bool Selectable::IsPressed() const {
    return GuiSystem::Of(GetScene()).IsPressed(*this);
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || !tintOnPress) return;
    const Color tint = !IsInteractable() ? colors.disabled
                       : IsPressed()     ? colors.pressed
                                         : colors.normal;
    graphic->SetTint(tint);
}

void Selectable::VisitRefs(RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(targetGraphic);
}

void Selectable::Awake() {
    Component::Awake();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).Register(*this);
    UpdateTint();
}

void Selectable::OnDisable() {
    Component::OnDisable();
    GuiSystem::Of(GetScene()).Unregister(*this);
    if (Graphic* graphic = targetGraphic.Get(); graphic != nullptr && tintOnPress)
        graphic->SetTint(colors.normal);
}

void Selectable::StateChanged() {
    // Without a scene there is nothing to mark; a value set this early shows once OnEnable applies
    // the tint.
    if (!IsAttached()) return;
    GetScene().MarkChanged();
    if (IsActiveAndEnabled()) UpdateTint();
}

}  // namespace host
