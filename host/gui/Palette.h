#pragma once

#include <cstdint>
#include <vector>

#include "host/core/Color.h"

namespace host {

// The colours of a look, by role: the app numbers its roles (ink, card,
// accent, ...) and installs one palette at a time on the GuiSystem
// (SetPalette), so that changing the look repaints every graphic coloured
// by role at once. Empty: every graphic draws the colour it was given.
using Palette = std::vector<Color>;

// A colour as a graphic is given it: a plain value, or a palette role (with
// the value it has without a palette), or a colour that the content gives
// and that must stay readable on a role's colour (text in a theme's colour
// on a card), moved just enough towards white or black where it would not.
struct PaletteColor {
    static constexpr std::uint8_t NO_ROLE = 0xff;
    // Least contrast of text in a content colour on its role's colour.
    static constexpr float READABLE_CONTRAST = 4.5f;

    Color value;
    std::uint8_t role = NO_ROLE;
    std::uint8_t readableOn = NO_ROLE;

    constexpr PaletteColor(Color plain) : value(plain) {}  // NOLINT: a plain colour is one
    static constexpr PaletteColor Role(std::uint8_t role, Color value) {
        PaletteColor c(value);
        c.role = role;
        return c;
    }
    static constexpr PaletteColor ReadableOn(Color content, std::uint8_t background) {
        PaletteColor c(content);
        c.readableOn = background;
        return c;
    }

    // The colour drawn under `palette` (the value's own alpha kept).
    Color In(const Palette* palette) const;

    bool operator==(const PaletteColor&) const = default;
};

}  // namespace host
