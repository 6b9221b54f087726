/*
 * Parses hex colours and adjusts them for legibility: WithContrastOn searches along Lerp, judging
 * each step by ContrastRatio, which rests on the linearised channels of RelativeLuminance.
 */
#include "host/core/Color.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the sRGB curve, since luminance weights apply to linear light; 0.5 becomes about 0.214.
float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth for alpha. In
    // "#46802a", round 1 reads "80": 8 * 16 + 0 = 128, or about 0.502.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

float RelativeLuminance(Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color WithContrastOn(Color color, Color background, float least) {
    if (ContrastRatio(color, background) >= least) return color;
    // On Grey() black wins, about 5.3 to 4.0. The colour's own alpha is kept.
    const Color target =
        ContrastRatio(Color::White(), background) >= ContrastRatio(Color::Black(), background)
            ? Color{1, 1, 1, color.a}
            : Color{0, 0, 0, color.a};
    // Contrast grows steadily along the way: halve towards the least step
    // that reads.
    float low = 0, high = 1;
    for (int i = 0; i < 16; ++i) {
        const float mid = (low + high) / 2;
        (ContrastRatio(Color::Lerp(color, target, mid), background) >= least ? high : low) = mid;
    }
    // high is either a step that passed the test or still 1, so an unreachable `least` gives plain
    // white or black.
    return Color::Lerp(color, target, high);
}

}  // namespace host
