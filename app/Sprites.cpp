/*
 * Draws the sprites pixel by pixel from signed distance functions. A shape is a function that
 * tells how far a point lies inside its edge; Shape and Mark turn that into alpha for each pixel,
 * and FromShape wraps the texture in a sprite. Taking the smaller of two such values keeps the
 * overlap of two shapes, while taking the smaller distance to two strokes joins them.
 */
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
    // Everything starts at 255 and the loop writes alpha alone, so even clear pixels are white and
    // a smoothed edge does not darken.
    std::vector<std::uint8_t> pixels(std::size_t(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel outside gives 0, on the edge 0.5, which is stored as 128, and half a
            // pixel inside 1.
            const float coverage =
                std::clamp(inside(float(x) + 0.5f, float(y) + 0.5f) + 0.5f, 0.0f, 1.0f);
            pixels[std::size_t((y * size + x) * 4 + 3)] = std::uint8_t(std::lround(coverage * 255));
        }
    return host::Texture::Create(size, size, std::move(pixels));
}

// A shape in `colour` with a white glyph on it; both coverages as in Shape.
std::shared_ptr<const host::Texture> Mark(int size,
                                          const std::function<float(float x, float y)>& shape,
                                          host::Color colour,
                                          const std::function<float(float x, float y)>& glyph) {
    std::vector<std::uint8_t> pixels(std::size_t(size * size * 4), 0);
    const auto byte = [](float v) {
        return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            const float body = std::clamp(shape(fx, fy) + 0.5f, 0.0f, 1.0f);
            const float white = std::clamp(glyph(fx, fy) + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[std::size_t((y * size + x) * 4)];
            // The glyph moves the colour towards white but leaves alpha to the shape, so a glyph
            // reaching past the shape would not show there. A red of 0.275 under half coverage
            // becomes 0.6375.
            p[0] = byte(colour.r + (1 - colour.r) * white);
            p[1] = byte(colour.g + (1 - colour.g) * white);
            p[2] = byte(colour.b + (1 - colour.b) * white);
            p[3] = byte(body);
        }
    return host::Texture::Create(size, size, std::move(pixels));
}

// Projects the point on the line and clamps to the ends, which gives strokes round caps. From (32,
// 12) to the segment (22, 12) to (42, 32), t is 200 / 800 = 0.25, the nearest point (27, 17) and
// the distance about 7.07. The ends must differ, or the division is 0 by 0.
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
    // The radius is 31 in a texture of 64, so the outermost pixels come out clear and the soft
    // edge is not cut off.
    s.circle = FromShape(
        Shape(SHAPE_PIXELS, [c](float x, float y) { return c - 1 - std::hypot(x - c, y - c); }));
    s.ring = FromShape(Shape(SHAPE_PIXELS, [c](float x, float y) {
        const float r = std::hypot(x - c, y - c);
        return std::min(c - 1 - r, r - (c - 9));  // 8 pixels thick
    }));
    const auto chevron = [](float x, float y) {
        const float d = std::min(DistanceToSegment(x, y, 22, 12, 42, 32),
                                 DistanceToSegment(x, y, 42, 32, 22, 52));
        return 3.5f - d;  // two strokes, 7 pixels thick
    };
    s.arrow = FromShape(Shape(SHAPE_PIXELS, chevron));
    // The same chevron turned a quarter: its tip at (42, 32) is now met at x = 32, y = 42. Rows
    // count downwards, so that tip points down.
    s.arrowDown = FromShape(Shape(
        SHAPE_PIXELS, [chevron](float x, float y) { return chevron(y, float(SHAPE_PIXELS) - x); }));

    const auto disc = [c](float x, float y) { return c - 1 - std::hypot(x - c, y - c); };
    s.neutralMark = FromShape(Mark(
        SHAPE_PIXELS,
        [c](float x, float y) {
            const float r = std::hypot(x - c, y - c);
            return std::min(c - 1 - r, r - (c - 6));
        },
        style::NEUTRAL_MARK, [](float, float) { return -1.0f; }));
    s.rightMark = FromShape(Mark(SHAPE_PIXELS, disc, style::RIGHT_MARK, [](float x, float y) {
        return 4.0f - std::min(DistanceToSegment(x, y, 18, 33, 28, 43),
                               DistanceToSegment(x, y, 28, 43, 47, 22));
    }));
    s.wrongMark = FromShape(Mark(SHAPE_PIXELS, disc, style::WRONG_MARK, [](float x, float y) {
        return 4.0f - std::min(DistanceToSegment(x, y, 21, 21, 43, 43),
                               DistanceToSegment(x, y, 43, 21, 21, 43));
    }));
    return s;
}

}  // namespace app
