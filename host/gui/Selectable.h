#pragma once

#include "host/core/Color.h"
#include "host/core/Ref.h"
#include "host/gui/Graphic.h"
#include "host/gui/PointerHandler.h"
#include "host/scene/Component.h"

namespace host {

// The tints a selectable gives its target graphic, by state.
struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    bool operator==(const ColorBlock&) const = default;
};

// Base of the things a pupil presses (Button, InputField): an interactable
// flag, combined with the canvas groups above, and a colour tint of the
// target graphic per state (normal, pressed, disabled), applied in each
// frame's layout step. The target graphic defaults to the graphic on the
// same object.
class Selectable : public Component, public PointerPressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, and no enabled canvas group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool tintOnPress = true;

    // Sets the target graphic's tint for the current state.
    void UpdateTint();

    void VisitRefs(RefVisitor& visit) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The state changed in a way that shows (a frame is asked for).
    void StateChanged();

private:
    bool interactable = true;
};

}  // namespace host
