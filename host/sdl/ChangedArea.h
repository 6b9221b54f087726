#pragma once

#include <functional>

#include "host/gui/DrawList.h"

namespace host::sdl {

// A rectangle of window pixels (y down).
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

PixelBox Intersection(const PixelBox& a, const PixelBox& b);
// The smallest box holding both; an empty box adds nothing.
PixelBox Union(const PixelBox& a, const PixelBox& b);

// Where a run of text draws (the text cache knows its raster's size).
using TextBox = std::function<PixelBox(const TextCommand&)>;

// For a target that keeps its pixels between frames: the box outside which
// `after`, drawn whole, leaves the pixels `before` drew. Drawing only inside
// it (every command, clipped to it, over the clear colour) then gives the
// same pixels as drawing `after` whole: where a command's pixels depend on
// how a clip cuts it (SDL's scaled and turned copies, turned fills), the
// box grows to hold that command whole. Empty when nothing changed.
PixelBox ChangedArea(const DrawList& before, const DrawList& after, const TextBox& textBox,
                     PixelBox screen);

}  // namespace host::sdl
