/*
 * Measures fixed-width text by counting code points, not bytes, so "é" is two bytes but one
 * advance wide.
 */
#include "host/gui/FontMetrics.h"

#include <cstddef>

namespace host {

float FixedWidthMetrics::MeasureWidth(std::string_view utf8, float fontSize,
                                      FontStyle style) const {
    std::size_t codePoints = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    return float(codePoints) * (style.bold ? boldAdvance : advance) * fontSize;
}

}  // namespace host
