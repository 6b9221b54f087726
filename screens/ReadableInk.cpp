/*
 * Picks the ink with the higher contrast ratio on a background; a tie gives white.
 */
#include "screens/ReadableInk.h"

namespace screens {

host::Color ReadableInkOn(host::Color background) {
    return ContrastRatio(LIGHT_INK, background) >= ContrastRatio(DARK_INK, background) ? LIGHT_INK
                                                                                       : DARK_INK;
}

}  // namespace screens
