#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ostream>

#include "host/gui/Texture.h"

namespace testsupport {

// A pixel as 0-255 channels, for readable failures.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The pixel at column x, row y (from the top) of a captured frame.
inline Rgb PixelAt(const host::Texture& frame, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(frame.Width()) + std::size_t(x)) * 4;
    const auto& p = frame.Pixels();
    return {p[i], p[i + 1], p[i + 2]};
}

// Equal within what blending and rounding may shift a channel.
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels darker than mid-grey in a window-pixel rectangle (x0 <= x < x1).
inline int DarkPixels(const host::Texture& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(frame.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.Width(), x1); ++x) {
            const Rgb c = PixelAt(frame, x, y);
            if (c.r + c.g + c.b < 3 * 128) ++count;
        }
    return count;
}

}  // namespace testsupport
