/*
 * Copies one look's colours out of LOOKS, so a palette index equals a role's number.
 */
#include "ui/Looks.h"

namespace ui {

host::Palette PaletteOf(bool dark) {
    host::Palette palette;
    palette.reserve(LOOKS.size());
    for (const Look& look : LOOKS) palette.push_back(dark ? look.dark : look.light);
    return palette;
}

}  // namespace ui
