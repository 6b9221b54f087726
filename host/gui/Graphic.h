#pragma once

#include <vector>

#include "host/core/Color.h"
#include "host/gui/DrawList.h"
#include "host/gui/FontMetrics.h"
#include "host/gui/Palette.h"
#include "host/scene/Component.h"

namespace host {

// What a graphic needs to turn itself into draw commands.
struct GraphicDrawContext {
    const FontMetrics& metrics;
    float screenHeight;  // pixels; scene space is y-up, draw lists y-down
    float opacity;       // the canvas groups' alpha above the graphic
    std::vector<DrawCommand>& out;
    const Palette* palette = nullptr;  // the GuiSystem's; none: colours as given
};

// A rectangle of scene space as the screen sees it (see ImageCommand).
struct ScreenPlacement {
    Rect destination;
    float angle = 0;  // clockwise degrees
    Vector2 center;   // rotation point, from the destination's top-left
    Vector2 scale;    // pixels per local unit along the rectangle's axes
};
ScreenPlacement PlaceOnScreen(const RectTransform& rect, float screenHeight);
// A scene-space point in window pixels (y down).
inline Vector2 ToScreen(Vector2 scenePoint, float screenHeight) {
    return {scenePoint.x, screenHeight - scenePoint.y};
}

// Base of everything drawn on a canvas: a colour and whether it catches the
// pointer. Drawn in scene order (the last child on top) when its object is
// active under a Canvas and the component is enabled.
class Graphic : public Component {
public:
    // The colour as given (a role's value without a palette).
    Color GetColor() const { return color.value; }
    // A plain colour drops the role, unless only its alpha differs (a
    // fade keeps the role).
    void SetColor(Color value);
    // By role or readable on one: the GuiSystem's palette decides.
    void SetColor(PaletteColor value);
    const PaletteColor& GetPaletteColor() const { return color; }
    // Sets only the alpha of the colour.
    void SetAlpha(float alpha);

    // Whether the pointer hits this graphic (alpha does not matter).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);

    // A multiplier on the colour that selectables set for their states
    // (pressed, disabled); white when no selectable drives this graphic.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    // The colour as drawn: colour (under the palette) x tint, alpha x opacity.
    Color DrawColor(float opacity, const Palette* palette = nullptr) const;

    // Appends this graphic's commands (Outline copies them).
    virtual void AppendDrawCommands(GraphicDrawContext& context) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    void OnEnable() override;
    void OnDisable() override;
    // Visible state changed: ask for a frame.
    void Changed() const;
    // Something that sizes the rectangle changed: ask for a layout too.
    void SizeChanged() const;

private:
    PaletteColor color{Color::White()};
    Color tint = Color::White();
    bool raycastTarget = true;
};

}  // namespace host
