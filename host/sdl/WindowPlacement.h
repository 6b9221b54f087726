#pragma once

namespace host::sdl {

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowBox&) const = default;
};

// Where a window of the wanted size goes on a display whose usable area
// (without task bars and docks) is `usable`: scaled down, aspect kept, so
// that it and `decoration` pixels of title bar above it fit, never below the
// minimum size, and centred in the usable area (its title bar inside it).
WindowBox PlaceWindow(int width, int height, const WindowBox& usable, int minWidth, int minHeight,
                      int decoration = 32);

}  // namespace host::sdl
