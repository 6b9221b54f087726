/*
 * Keeps a root canvas's rectangle matched to the screen and registers canvases with the GuiSystem
 * while they are enabled. FitToScreen does the sizing, from Awake and after a scale change.
 */
#include "host/gui/Canvas.h"

#include <string>

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"

namespace host {

void Canvas::SetScaleFactor(float value) {
    // Written this way round so that NaN is refused too; FitToScreen divides by this value.
    if (!(value > 0)) {
        Log::Error("Canvas scale factor must be above 0, not " + std::to_string(value) + " (" +
                   ToString() + ")");
        return;
    }
    if (scaleFactor == value) return;
    scaleFactor = value;
    FitToScreen();
}

void Canvas::SetSortingOrder(int value) {
    if (sortingOrder == value) return;
    sortingOrder = value;
    GetScene().MarkChanged();
}

bool Canvas::IsRootCanvas() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent because Of also looks at the object itself and would find
    // this canvas.
    return parent == nullptr || Of(*parent) == nullptr;
}

void Canvas::FitToScreen() {
    if (!IsAttached() || !IsRootCanvas()) return;
    RectTransform& rect = Transform();
    const Vector2 screen = GetScene().ScreenSize();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalRotation(0);
    // A 1920 x 1080 screen at scale factor 2 gives a 960 x 540 rectangle, which the local scale
    // brings back to full size.
    rect.SetSizeDelta(screen / scaleFactor);
    rect.SetLocalScale({scaleFactor, scaleFactor, 1});
}

Canvas* Canvas::Of(const Object& object) {
    return object.GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
    Component::Awake();
    FitToScreen();
}

void Canvas::OnEnable() {
    Component::OnEnable();
    GuiSystem::Of(GetScene()).Register(*this);
}

void Canvas::OnDisable() {
    Component::OnDisable();
    GuiSystem::Of(GetScene()).Unregister(*this);
}

}  // namespace host
