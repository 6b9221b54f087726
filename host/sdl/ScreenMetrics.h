#pragma once

#include "host/core/Vector2.h"

struct SDL_Window;

namespace host::sdl {

// What the engine is told about the screen.
struct ScreenMetrics {
    // A phone of middling density; used when the display reports no density
    // (SDL_GetDisplayDPI fails under Xvfb and the dummy driver).
    static constexpr float DEFAULT_DPI = 160;

    Vector2 pixels;  // the drawable size
    Vector2 points;  // the window's size in mouse coordinates
    float dpi = DEFAULT_DPI;
    bool dpiReported = false;  // false when DEFAULT_DPI stands in

    // Of a window (its display's density); of nothing, the headless size.
    static ScreenMetrics Of(SDL_Window* window, Vector2 headlessPixels);
};

// A display density as reported, or DEFAULT_DPI when it is missing or absurd.
float SaneDpi(float reported, bool ok);

}  // namespace host::sdl
