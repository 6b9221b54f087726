/*
 * Fits a wanted window size into a display's usable area, by one scale factor for both sides, and
 * centres the result.
 */
#include "host/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {

WindowBox PlaceWindow(int width, int height, const WindowBox& usable, int minWidth, int minHeight,
                      int decoration) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int roomWidth = usable.width;
    const int roomHeight = usable.height - decoration;
    double scale = 1;
    // For 1600 x 1200 in a usable 1000 x 632 at the origin with decoration 32, the room is 1000 x
    // 600 and the scale min(1, 0.625, 0.5) = 0.5, giving 800 x 600 at x 100, y 32.
    if (roomWidth > 0 && roomHeight > 0)
        scale = std::min({1.0, double(roomWidth) / width, double(roomHeight) / height});
    WindowBox box;
    // The minimum is applied after scaling, so it can break the aspect and overflow the area.
    box.width = std::max(minWidth, int(std::floor(width * scale)));
    box.height = std::max(minHeight, int(std::floor(height * scale)));
    box.x = usable.x + (usable.width - box.width) / 2;
    box.y = usable.y + decoration + std::max(0, roomHeight - box.height) / 2;
    // A display smaller than the minimum: the top-left stays in sight.
    box.x = std::max(box.x, usable.x);
    box.y = std::max(box.y, usable.y);
    return box;
}

}  // namespace host::sdl
