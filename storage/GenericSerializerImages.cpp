/*
 * Converts between raw RGBA pixels and PNG data in memory through libpng's simplified interface.
 * Encoding and decoding each hold their png_image in an ImageGuard, which frees libpng's state on
 * every return path, and report libpng's own message through PngFailure. Sizes are checked before
 * the pixel buffer is handed to libpng or allocated.
 */
#include "storage/GenericSerializerImages.h"

#include <png.h>

#include <climits>
#include <cmath>
#include <string>

namespace storage {

namespace {

// The most raw bytes deflate can encode per compressed byte.
constexpr std::uint64_t DEFLATE_MAX_RATIO = 1032;

// libpng needs the version set and the other fields zeroed before the first call. Copying is
// barred because two guards would free the same libpng state.
struct ImageGuard {
    png_image image{};
    ImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~ImageGuard() { png_image_free(&image); }
    ImageGuard(const ImageGuard&) = delete;
    ImageGuard& operator=(const ImageGuard&) = delete;
};

host::IoStatus PngFailure(const char* what, const png_image& image) {
    return host::IoStatus::Fail(std::string(what) + ": " + image.message);
}

}  // namespace

// Negative sizes become 0, so Blank(-3, 5) has no pixels and EncodePng refuses it. Widening to
// size_t before multiplying keeps large pictures from overflowing int. All-zero pixels are
// transparent black.
TextureData TextureData::Blank(int width, int height) {
    TextureData texture;
    texture.width = std::max(0, width);
    texture.height = std::max(0, height);
    texture.pixels.assign(
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4, 0);
    return texture;
}

host::IoResult<std::vector<std::uint8_t>> EncodePng(const TextureData& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() !=
            static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4)
        return host::IoStatus::Fail("Cannot encode PNG: the texture has no valid pixels");
    ImageGuard guard;
    guard.image.width = static_cast<png_uint_32>(texture.width);
    guard.image.height = static_cast<png_uint_32>(texture.height);
    guard.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call only finds out the size; the second one writes. A row stride of 0
    // means rows packed without gaps, as the size check above requires.
    if (!png_image_write_to_memory(&guard.image, nullptr, &size, 0, texture.pixels.data(), 0,
                                   nullptr))
        return PngFailure("Cannot encode PNG", guard.image);
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&guard.image, png.data(), &size, 0, texture.pixels.data(), 0,
                                   nullptr))
        return PngFailure("Cannot encode PNG", guard.image);
    // The second call sets `size` to the bytes really written.
    png.resize(size);
    return png;
}

host::IoResult<TextureData> DecodePng(std::span<const std::uint8_t> png) {
    ImageGuard guard;
    if (!png_image_begin_read_from_memory(&guard.image, png.data(), png.size()))
        return PngFailure("Cannot decode PNG", guard.image);
    // Widened first, since the product of two 32-bit sizes can exceed 32 bits.
    const std::uint64_t pixels = std::uint64_t(guard.image.width) * guard.image.height;
    // At least one byte per pixel is deflated (a filter byte per row aside).
    if (pixels == 0 || pixels > MAX_PNG_PIXELS ||
        pixels > (png.size() + 1024) * DEFLATE_MAX_RATIO || guard.image.width > INT_MAX ||
        guard.image.height > INT_MAX)
        return host::IoStatus::Fail("Cannot decode PNG: " + std::to_string(guard.image.width) +
                                    " x " + std::to_string(guard.image.height) +
                                    " pixels cannot be real");
    // Must come before PNG_IMAGE_SIZE, which depends on the format: RGBA makes it 4 bytes per
    // pixel, and libpng converts other colour types to it while reading.
    guard.image.format = PNG_FORMAT_RGBA;
    TextureData texture;
    texture.width = static_cast<int>(guard.image.width);
    texture.height = static_cast<int>(guard.image.height);
    texture.pixels.resize(PNG_IMAGE_SIZE(guard.image));
    if (!png_image_finish_read(&guard.image, nullptr, texture.pixels.data(), 0, nullptr))
        return PngFailure("Cannot decode PNG", guard.image);
    return texture;
}

}  // namespace storage
