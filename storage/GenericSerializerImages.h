#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/core/Vector2.h"
#include "host/io/FileSystem.h"

namespace storage {

// A picture's pixels as storage keeps them: RGBA, 8 bits per channel, rows
// from the top. The engine's textures are made from this (storage stays free
// of the renderer).
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    static TextureData Blank(int width, int height);
};

// A sprite over a whole texture.
struct SpriteData {
    std::shared_ptr<const TextureData> texture;
    host::Rect rect;
    host::Vector2 pivot{0.5f, 0.5f};
};

// PNG through libpng's simplified interface, which keeps libpng's error
// jumps inside libpng.
host::IoResult<std::vector<std::uint8_t>> EncodePng(const TextureData& texture);
// Refuses pictures whose pixels could not have come from this much data
// (deflate never packs more than 1032 bytes into one) or that exceed
// MAX_PNG_PIXELS, before anything is allocated for them.
host::IoResult<TextureData> DecodePng(std::span<const std::uint8_t> png);

constexpr std::uint64_t MAX_PNG_PIXELS = 1u << 26;

}  // namespace storage
