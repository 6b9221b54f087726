#pragma once

#include <memory>

#include "host/core/Vector2.h"
#include "host/gui/Texture.h"

namespace host {

// Edge widths, in texture pixels for a sprite and in pixels on the screen for
// a draw command.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
    bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// A part of a texture to draw, with the borders that stay unstretched when
// the sprite is drawn sliced (rounded tiles). Shared and immutable:
// std::shared_ptr<const Sprite>.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;  // in texture pixels, y from the top
    Vector2 pivot{0.5f, 0.5f};
    Borders borders;          // in texture pixels
    float pixelsPerUnit = 1;  // texture pixels per canvas unit

    // The whole texture.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                                     Vector2 pivot = {0.5f, 0.5f},
                                                     float pixelsPerUnit = 1);

    // A white rounded rectangle for sliced drawing: `radius` texture pixels
    // of anti-aliased corner on each side, the borders as wide as the radius.
    // Tint it with the image's colour. With pixelsPerUnit > 1 the corners get
    // sharper on dense screens while keeping radius / pixelsPerUnit units.
    static std::shared_ptr<const Sprite> RoundedRect(int radius, float pixelsPerUnit = 1);

    // Size in canvas units.
    Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace host
