/*
 * Holds pixel bytes whose count has been checked against the size, and reads them back as colours.
 * Create and Solid both end in the constructor, which takes size and bytes together or leaves the
 * texture at 0 x 0.
 */
#include "host/gui/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/Log.h"

namespace host {

Texture::Texture(int w, int h, std::vector<std::uint8_t> rgba) {
    // The signs are tested first, because a negative size would turn into a huge std::size_t.
    const bool sizeOk = w > 0 && h > 0 && std::size_t(w) * std::size_t(h) * 4 == rgba.size();
    if (!sizeOk) {
        // A 0 x 0 texture without bytes is a valid empty one and logs nothing.
        if (w != 0 || h != 0 || !rgba.empty())
            Log::Error("Texture of " + std::to_string(w) + " x " + std::to_string(h) +
                       " pixels given " + std::to_string(rgba.size()) + " bytes; it stays empty");
        return;
    }
    width = w;
    height = h;
    pixels = std::move(rgba);
}

std::shared_ptr<const Texture> Texture::Create(int w, int h, std::vector<std::uint8_t> rgba) {
    return std::make_shared<const Texture>(w, h, std::move(rgba));
}

std::shared_ptr<const Texture> Texture::Solid(int w, int h, Color color) {
    auto byte = [](float v) {
        // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
        return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)) * 4);
    for (int i = 0; i < w * h; ++i) {
        rgba.push_back(byte(color.r));
        rgba.push_back(byte(color.g));
        rgba.push_back(byte(color.b));
        rgba.push_back(byte(color.a));
    }
    return Create(w, h, std::move(rgba));
}

Color Texture::PixelAt(int x, int y) const {
    // An empty texture always returns here, since its width and height are 0.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // In a texture 4 wide, x = 1 and y = 2 give (8 + 1) * 4 = 36, the pixel's red byte.
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f,
            pixels[i + 3] / 255.0f};
}

}  // namespace host
