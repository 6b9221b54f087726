#include "host/sdl/BrowserCanvas.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host::sdl {

namespace {

// A view on the frame's pixels in the wasm memory, made again when the
// frame or the memory (grown) is another: putImageData copies the part
// straight from it.
// clang-format off
EM_JS(void, HostPageShowPixels,
      (const void* pixels, int width, int height, int x, int y, int w, int h), {
    let shown = Module.hostShown;
    if (!shown || shown.pixels != pixels || shown.width != width || shown.height != height ||
        shown.memory != HEAPU8.buffer || shown.canvas != Module.canvas) {
        const view = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
        shown = Module.hostShown = {
            pixels: pixels, width: width, height: height, memory: HEAPU8.buffer,
            canvas: Module.canvas, context: Module.canvas.getContext('2d'),
            image: new ImageData(view, width, height)
        };
    }
    shown.context.putImageData(shown.image, 0, 0, x, y, w, h);
});
// clang-format on

}  // namespace

std::optional<std::pair<int, int>> CanvasPixels() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return std::nullopt;
    const double ratio = emscripten_get_device_pixel_ratio();
    return std::pair{std::max(1, int(std::lround(cssWidth * ratio))),
                     std::max(1, int(std::lround(cssHeight * ratio)))};
}

SDL_Surface* MakeCanvasFrame(int width, int height) {
    // Bytes red, green, blue and one unused: the canvas's order but for
    // its alpha, which ShowOnCanvas sets.
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGR888);
}

void ShowOnCanvas(SDL_Surface& frame, const PixelBox& area) {
    const PixelBox part = Intersection(area, {0, 0, frame.w, frame.h});
    if (part.Empty() || frame.pitch != frame.w * 4) return;
    const std::uint32_t opaque = ~(frame.format->Rmask | frame.format->Gmask | frame.format->Bmask);
    for (int row = part.y; row < part.y + part.height; ++row) {
        auto* pixel =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame.pixels) +
                                             std::size_t(row) * std::size_t(frame.pitch)) +
            part.x;
        for (int i = 0; i < part.width; ++i) pixel[i] |= opaque;
    }
    HostPageShowPixels(frame.pixels, frame.w, frame.h, part.x, part.y, part.width, part.height);
}

}  // namespace host::sdl

#endif
