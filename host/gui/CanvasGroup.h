#pragma once

#include "host/scene/Component.h"

namespace host {

// Group settings for an object and everything below it: the alpha
// multiplies down the tree into every graphic's colour; with interactable
// off the selectables below do not react; with blocksRaycasts off the
// pointer passes through the graphics below. A group with ignoreParentGroups
// starts afresh instead of combining with the groups above it.
class CanvasGroup final : public Component {
    HOST_COMPONENT(CanvasGroup)

public:
    CanvasGroup() = default;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The combined effect of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Object& object);
    // `state` combined with this group (for walks that go down the tree).
    Effect Apply(Effect state) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace host
