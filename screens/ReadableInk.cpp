/*
 * Picks the text ink for a background by measuring the contrast of both inks against it.
 */
#include "screens/ReadableInk.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {

float Linear(float channel) {
    // Clamping keeps pow from getting a negative base and the ratio within its range.
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(host::Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(host::Color a, host::Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // The order of the colours does not matter. White against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

host::Color ReadableInkOn(host::Color background) {
    // A tie goes to the light ink.
    return ContrastRatio(LIGHT_INK, background) >= ContrastRatio(DARK_INK, background) ? LIGHT_INK
                                                                                       : DARK_INK;
}

}  // namespace screens
