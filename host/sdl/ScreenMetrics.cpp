/*
 * Collects the window's size in points and pixels and its display's density, with a fallback for
 * whatever SDL cannot tell.
 */
#include "host/sdl/ScreenMetrics.h"

#include <SDL.h>

namespace host::sdl {

// The range test is negated so that NaN also gets the default; 50 and 1000 themselves pass.
float SaneDpi(float reported, bool ok) {
    // Densities outside this range come from broken EDID data or stand-in
    // drivers, not from screens.
    if (!ok || !(reported >= 50 && reported <= 1000)) return ScreenMetrics::DEFAULT_DPI;
    return reported;
}

ScreenMetrics ScreenMetrics::Of(SDL_Window* window, Vector2 headlessPixels) {
    ScreenMetrics metrics;
    if (window == nullptr) {
        metrics.pixels = metrics.points = headlessPixels;
        return metrics;
    }
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // Without a renderer's answer, one point counts as one pixel.
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
        pw = w;
        ph = h;
    }
    metrics.points = {float(w), float(h)};
    metrics.pixels = {float(pw), float(ph)};
    float diagonal = 0, horizontal = 0, vertical = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool ok =
        display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0;
    metrics.dpi = SaneDpi(horizontal, ok);
    // A reported 20 was replaced by 160, so the comparison fails and the density counts as
    // unreported.
    metrics.dpiReported = ok && metrics.dpi == horizontal;
    return metrics;
}

}  // namespace host::sdl
