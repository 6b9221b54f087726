#pragma once

#include <optional>
#include <string_view>

namespace host {

// Four channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;

    // "#rrggbb" or "#rrggbbaa", each channel its byte value / 255.
    static std::optional<Color> ParseHtml(std::string_view text);

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    // The engine's standard yellow.
    static constexpr Color Yellow() { return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}; }

    static Color Lerp(Color from, Color to, float t);
};

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them (sRGB, alpha ignored): 1 to 21.
float RelativeLuminance(Color color);
float ContrastRatio(Color a, Color b);
// `color` moved towards white or black (whichever reads on `background`)
// just far enough for `least` contrast on it; unchanged where it already
// has that.
Color WithContrastOn(Color color, Color background, float least);

}  // namespace host
