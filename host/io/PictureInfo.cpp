#include "host/io/PictureInfo.h"

#include <algorithm>
#include <array>
#include <limits>

namespace host {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t Big32(Bytes b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

std::uint16_t Big16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

// The signature, then the IHDR chunk, which must come first: length 13, type, width, height.
std::optional<PictureSize> ReadPng(Bytes b) {
    constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<std::uint8_t, 4> ihdr{'I', 'H', 'D', 'R'};
    if (b.size() < 24 || !std::equal(signature.begin(), signature.end(), b.begin())) {
        return std::nullopt;
    }
    if (Big32(b, 8) != 13 || !std::equal(ihdr.begin(), ihdr.end(), b.begin() + 12)) {
        return std::nullopt;
    }
    const std::uint32_t width = Big32(b, 16);
    const std::uint32_t height = Big32(b, 20);
    // PNG limits both to 2^31 - 1; anything above is not a PNG header.
    constexpr auto limit = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width > limit || height > limit) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // C4 (huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame; the frame must come before the scan.
std::optional<PictureSize> ReadJpeg(Bytes b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (true) {
        if (at >= b.size() || b[at] != 0xFF) return std::nullopt;
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) return std::nullopt;
        const std::uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        }
        if (at + 2 > b.size()) return std::nullopt;
        const std::size_t length = Big16(b, at);
        if (length < 2 || at + length > b.size()) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // length, precision, height, width
            if (length < 7) return std::nullopt;
            return PictureSize{Big16(b, at + 5), Big16(b, at + 3)};
        }
        at += length;
    }
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> bytes) {
    if (auto png = ReadPng(bytes)) return png;
    return ReadJpeg(bytes);
}

bool IsPictureSizeAllowed(PictureSize size) {
    return size.width >= 1 && size.width <= MAX_PICTURE_SIDE && size.height >= 1 &&
           size.height <= MAX_PICTURE_SIDE;
}

}  // namespace host
