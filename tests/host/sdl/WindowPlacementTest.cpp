/*
 * Checks from a table how PlaceWindow shrinks and centres a window within the usable area of a
 * display, given a minimum size of 320 x 480.
 */
#include <gtest/gtest.h>

#include "host/sdl/WindowPlacement.h"

using host::sdl::PlaceWindow;
using host::sdl::WindowBox;

TEST(WindowPlacement, FitsTheUsableAreaCentredAndKeepsTheMinimum) {
    // The expected values keep 32 rows free at the top. In the first case 728 - 32 leaves 696
    // rows, the width becomes 540 x 696 / 960 = 391, and x is (1366 - 391) / 2 = 487. The fourth
    // case is taller than its area, so it stays at y 32 instead of moving up.
    const struct {
        const char* what;
        int width, height;
        WindowBox usable;
        WindowBox expected;
    } cases[] = {
        // 1366x768 with a 40-pixel task bar: scaled to 728 - 32 high, aspect kept.
        {"short display", 540, 960, {0, 0, 1366, 728}, {487, 32, 391, 696}},
        {"room enough", 540, 960, {0, 0, 1920, 1160}, {690, 116, 540, 960}},
        {"usable area offset by a dock", 540, 960, {100, 50, 1820, 1110}, {740, 141, 540, 960}},
        {"never below the minimum", 540, 960, {0, 0, 800, 400}, {240, 32, 320, 480}},
        {"landscape wider than the display", 2000, 1000, {0, 0, 1000, 800}, {0, 166, 1000, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceWindow(c.width, c.height, c.usable, 320, 480), c.expected) << c.what;
}
