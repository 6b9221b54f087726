#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/Color.h"

namespace host {

// Pixels on the CPU: 8-bit RGBA, straight (not premultiplied) alpha, rows
// from the top. The SDL layer uploads a texture the first time it is drawn
// and keeps the upload for as long as the texture lives; a texture is not
// changed after it is made (make a new one), so its identity keys the upload.
class Texture {
public:
    // Pixels must hold width x height x 4 bytes; a mismatch gives an empty
    // texture with a logged error.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    static std::shared_ptr<const Texture> Create(int width, int height,
                                                 std::vector<std::uint8_t> rgba);
    static std::shared_ptr<const Texture> Solid(int width, int height, Color color);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    Color PixelAt(int x, int y) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace host
