#pragma once

#include <optional>
#include <utility>

#include "host/sdl/ChangedArea.h"

struct SDL_Surface;

namespace host::sdl {

// The page's canvas as the browser build's window (built for the browser
// only). Frames are drawn on a surface of the host's own, in the canvas's
// byte order, and only the part a frame drew again goes to the canvas:
// SDL's window framebuffer would copy, fill in and upload every pixel of
// every frame.

// The canvas's size in device pixels (the page lays it out in CSS pixels);
// none when the page has no canvas.
std::optional<std::pair<int, int>> CanvasPixels();

// A surface to draw frames on that ShowOnCanvas takes.
SDL_Surface* MakeCanvasFrame(int width, int height);

// Puts `area` of `frame` on the canvas (which SDL keeps at the window's size).
void ShowOnCanvas(SDL_Surface& frame, const PixelBox& area);

}  // namespace host::sdl
