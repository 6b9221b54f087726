/*
 * Stores the outline's colour and distance and marks the scene changed when the component is
 * enabled or disabled, or when a setter receives a value that differs.
 */
#include "host/gui/Outline.h"

#include "host/scene/Scene.h"

namespace host {

void Outline::Changed() {
    if (IsAttached()) GetScene().MarkChanged();
}

void Outline::SetEffectColor(Color value) {
    if (effectColor == value) return;
    effectColor = value;
    Changed();
}

void Outline::SetEffectDistance(Vector2 value) {
    if (effectDistance == value) return;
    effectDistance = value;
    Changed();
}

void Outline::OnEnable() {
    Component::OnEnable();
    Changed();
}

void Outline::OnDisable() {
    Component::OnDisable();
    Changed();
}

}  // namespace host
