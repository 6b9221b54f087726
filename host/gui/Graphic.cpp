/*
 * Turns scene rectangles into screen placements and keeps a graphic's colour state. Colour, tint
 * and group opacity are stored apart and multiplied in DrawColor when commands are built. Setters
 * that alter the look ask the scene for a frame through Changed, while enabling and disabling ask
 * the GuiSystem for a layout.
 */
#include "host/gui/Graphic.h"

#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/scene/Scene.h"

namespace host {

ScreenPlacement PlaceOnScreen(const RectTransform& rect, float screenHeight) {
    const Affine2D& m = rect.LocalToWorld();
    const Rect local = rect.LocalRect();
    float sx = std::hypot(m.a, m.b);
    float sy = std::hypot(m.c, m.d);
    // A mirrored rectangle keeps its size; drawing does not flip.
    float degrees = std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f;
    if (std::abs(degrees) < 1e-4f) degrees = 0;
    const Vector2 pivot = ToScreen(m.Apply({0, 0}), screenHeight);
    ScreenPlacement p;
    p.scale = {sx, sy};
    // The destination is the unrotated rectangle; the renderer turns it about center, the pivot.
    // With local {-50, -20, 100, 40}, scale 2 and the pivot at (300, 200), the destination is
    // {200, 160, 200, 80} and the center (100, 40).
    p.destination = {pivot.x + local.x * sx, pivot.y - (local.y + local.height) * sy,
                     local.width * sx, local.height * sy};
    p.center = {pivot.x - p.destination.x, pivot.y - p.destination.y};
    // Negated because flipping y turns counter-clockwise into clockwise.
    p.angle = degrees == 0 ? 0 : -degrees;
    return p;
}

void Graphic::SetColor(Color value) {
    const Color& now = color.value;
    if (now == value) return;
    if (now.r == value.r && now.g == value.g && now.b == value.b)
        color.value.a = value.a;
    else
        color = PaletteColor(value);
    Changed();
}

void Graphic::SetColor(PaletteColor value) {
    if (color == value) return;
    color = value;
    Changed();
}

void Graphic::SetAlpha(float alpha) {
    Color c = color.value;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetRaycastTarget(bool value) {
    raycastTarget = value;
}

void Graphic::SetTint(Color value) {
    if (tint == value) return;
    tint = value;
    Changed();
}

Color Graphic::DrawColor(float opacity, const Palette* palette) const {
    const Color color = this->color.In(palette);
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * opacity};
}

void Graphic::OnEnable() {
    Component::OnEnable();
    SizeChanged();
}

void Graphic::OnDisable() {
    Component::OnDisable();
    SizeChanged();
}

void Graphic::Changed() const {
    if (IsAttached()) GetScene().MarkChanged();
}

void Graphic::SizeChanged() const {
    if (IsAttached()) GuiSystem::Of(GetScene()).RequestLayout();
}

}  // namespace host
