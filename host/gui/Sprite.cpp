/*
 * Makes the sprites that get drawn: one path wraps an existing texture whole, the other computes a
 * white rounded square pixel by pixel and gives the bytes to a new texture. Both fill in a mutable
 * Sprite first and return it as a pointer to const, so callers cannot change it once it is shared.
 */
#include "host/gui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace host {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture,
                                                  Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Has to come before the move below, which leaves `texture` null.
    if (texture) sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    // Size() divides by this value, so zero, a negative number or NaN becomes 1.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::RoundedRect(int radius, float pixelsPerUnit) {
    radius = std::clamp(radius, 1, 512);
    // Two corners and a two-pixel middle that stretches.
    const int size = 2 * radius + 2;
    std::vector<std::uint8_t> rgba(std::size_t(size) * std::size_t(size) * 4, 255);
    const float r = float(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the nearest corner's centre, measured at the
            // pixel's centre; coverage falls off over one pixel.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // With radius 4 the size is 10: px 0.5 gives cx 4, px 9.5 gives 6, and px 4.5 stays as
            // it is, adding no distance.
            const float cx = px < r ? r : px > float(size) - r ? float(size) - r : px;
            const float cy = py < r ? r : py > float(size) - r ? float(size) - r : py;
            const float d = std::hypot(px - cx, py - cy);
            // For radius 4 the outermost corner pixel has d = 4.95 and coverage 0; an edge pixel
            // in the middle has d = 3.5 and coverage 1.
            const float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4 + 3] =
                std::uint8_t(std::lround(coverage * 255.0f));
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Create(size, size, std::move(rgba));
    sprite->rect = {0, 0, float(size), float(size)};
    sprite->borders = {r, r, r, r};
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return sprite;
}

}  // namespace host
