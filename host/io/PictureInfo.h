#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace host {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// Largest side a picture may have; larger ones are refused before decoding.
inline constexpr int MAX_PICTURE_SIDE = 4096;

// Reads the size from a PNG (IHDR) or JPEG (SOFn) header without decoding; nullopt when the bytes
// are not a readable header.
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes);

bool IsPictureSizeAllowed(PictureSize size);  // both sides in 1..MAX_PICTURE_SIDE

}  // namespace host
