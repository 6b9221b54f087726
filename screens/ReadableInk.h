#pragma once

#include "host/core/Color.h"

namespace screens {

// The near-black ink of the app's text, for text on light colours.
inline constexpr host::Color DARK_INK{0.110f, 0.133f, 0.180f, 1};  // #1C222E
inline constexpr host::Color LIGHT_INK{1, 1, 1, 1};

using host::ContrastRatio;
using host::RelativeLuminance;

// White or near-black, whichever reads better on `background` (a theme or
// result colour that the content gives).
host::Color ReadableInkOn(host::Color background);

}  // namespace screens
