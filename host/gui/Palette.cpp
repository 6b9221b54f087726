/*
 * Resolves a PaletteColor in order: its role's entry, its value adjusted against a background
 * role, or the plain value.
 */
#include "host/gui/Palette.h"

namespace host {

namespace {

const Color* Entry(const Palette* palette, std::uint8_t role) {
    // A role past the palette's end counts as unset, so a short palette falls through.
    if (palette == nullptr || role == PaletteColor::NO_ROLE || role >= palette->size())
        return nullptr;
    return &(*palette)[role];
}

}  // namespace

Color PaletteColor::In(const Palette* palette) const {
    if (const Color* entry = Entry(palette, role)) return {entry->r, entry->g, entry->b, value.a};
    if (const Color* background = Entry(palette, readableOn))
        return WithContrastOn(value, *background, READABLE_CONTRAST);
    return value;
}

}  // namespace host
