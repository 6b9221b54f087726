/*
 * Combines the opacity, interaction and raycast settings of nested groups. EffectOn walks up from
 * an object and folds the groups it finds with Apply, while the setters other than
 * SetBlocksRaycasts mark the scene changed when a value really differs.
 */
#include "host/gui/CanvasGroup.h"

#include <algorithm>

#include "host/gui/ComponentLookup.h"
#include "host/scene/Scene.h"

namespace host {

void CanvasGroup::Changed() {
    // The setters may be called before the group is attached, when there is no scene to mark.
    if (IsAttached()) GetScene().MarkChanged();
}

void CanvasGroup::SetAlpha(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (alpha == value) return;
    alpha = value;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups == value) return;
    ignoreParentGroups = value;
    Changed();
}

void CanvasGroup::OnEnable() {
    Component::OnEnable();
    Changed();
}

void CanvasGroup::OnDisable() {
    Component::OnDisable();
    Changed();
}

CanvasGroup::Effect CanvasGroup::Apply(Effect state) const {
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25; a flag stays on only if both sides have it
    // on.
    return {state.alpha * alpha, state.interactable && interactable,
            state.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    // Gather the groups nearest first, then combine from the top down so that
    // ignoreParentGroups cuts off exactly what lies above it.
    std::vector<const CanvasGroup*> groups;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        ForEachExact<CanvasGroup>(*o, [&](const CanvasGroup& g) {
            if (g.Enabled()) groups.push_back(&g);
        });
        if (!groups.empty() && groups.back()->ignoreParentGroups) break;
    }
    Effect effect;
    // Walks the list backwards, from the topmost group down. A group of 0.5 below one of 0.8 that
    // ignores its parents gives 0.4, whatever lies higher; with no groups the defaults remain.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) effect = (*it)->Apply(effect);
    return effect;
}

}  // namespace host
