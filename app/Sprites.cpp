#include "app/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/Style.h"

namespace app {

namespace {

constexpr int SHAPE_PIXELS = 64;  // drawn at half size on the canvas: sharp on dense screens

// A white shape of `size` pixels whose coverage at a pixel centre is given by
// `inside`: a signed distance in pixels, positive inside, so edges are
// anti-aliased over one pixel.
std::shared_ptr<const host::Texture> Shape(int size,
                                           const std::function<float(float x, float y)>& inside) {
    std::vector<std::uint8_t> pixels(std::size_t(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float coverage =
                std::clamp(inside(float(x) + 0.5f, float(y) + 0.5f) + 0.5f, 0.0f, 1.0f);
            pixels[std::size_t((y * size + x) * 4 + 3)] = std::uint8_t(std::lround(coverage * 255));
        }
    return host::Texture::Create(size, size, std::move(pixels));
}

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

std::shared_ptr<const host::Sprite> FromShape(std::shared_ptr<const host::Texture> texture) {
    return host::Sprite::FromTexture(std::move(texture), {0.5f, 0.5f},
                                     style::SPRITE_PIXELS_PER_UNIT);
}

}  // namespace

Sprites Sprites::Make() {
    Sprites s;
    s.tile = host::Sprite::RoundedRect(style::CORNER_PIXELS, style::SPRITE_PIXELS_PER_UNIT);
    const float c = SHAPE_PIXELS / 2.0f;
    s.circle = FromShape(
        Shape(SHAPE_PIXELS, [c](float x, float y) { return c - 1 - std::hypot(x - c, y - c); }));
    s.ring = FromShape(Shape(SHAPE_PIXELS, [c](float x, float y) {
        const float r = std::hypot(x - c, y - c);
        return std::min(c - 1 - r, r - (c - 9));  // 8 pixels thick
    }));
    s.arrow = FromShape(Shape(SHAPE_PIXELS, [](float x, float y) {
        // A chevron ">" of two strokes, 7 pixels thick.
        const float d = std::min(DistanceToSegment(x, y, 22, 12, 42, 32),
                                 DistanceToSegment(x, y, 42, 32, 22, 52));
        return 3.5f - d;
    }));
    s.check = FromShape(Shape(SHAPE_PIXELS, [](float x, float y) {
        const float d = std::min(DistanceToSegment(x, y, 14, 34, 27, 47),
                                 DistanceToSegment(x, y, 27, 47, 51, 18));
        return 4.5f - d;
    }));
    s.cross = FromShape(Shape(SHAPE_PIXELS, [](float x, float y) {
        const float d = std::min(DistanceToSegment(x, y, 17, 17, 47, 47),
                                 DistanceToSegment(x, y, 47, 17, 17, 47));
        return 4.5f - d;
    }));
    return s;
}

}  // namespace app
