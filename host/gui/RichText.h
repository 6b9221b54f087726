#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Color.h"
#include "host/gui/FontMetrics.h"

namespace host {

// A stretch of text in one style.
struct TextSpan {
    std::string text;
    float fontSize = 14;
    FontStyle style;
    std::optional<Color> color;  // from a <color> tag; none: the label's colour

    bool operator==(const TextSpan&) const = default;
};

// Rich-text markup, a small tag set:
//   <b>...</b>  <i>...</i>  <color=#rrggbb>...</color> (or #rrggbbaa)
//   <size=N>...</size> (N in the label's units)  <noparse>...</noparse>
// Tags nest; an unclosed tag lasts to the end. Anything that is not one of
// these tags (a lone "<", "<3", "<p>") is shown as it stands.
//
// Splits `text` into spans of one style, starting from the label's own size
// and style. With `richText` false the text is one literal span.
std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize, FontStyle baseStyle,
                                    bool richText = true);

// The text a reader sees: the markup removed.
std::string StripRichText(std::string_view text);

// Makes `text` show literally in a rich-text label, whatever it holds (a
// pupil's name, a typed answer).
std::string EscapeRichText(std::string_view text);

}  // namespace host
