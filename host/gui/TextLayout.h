#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/gui/FontMetrics.h"
#include "host/gui/Hyphenator.h"
#include "host/gui/RichText.h"

namespace host {

// One run of a laid-out line: text in one style, no line breaks.
struct TextRun {
    std::string text;
    float x = 0;  // from the line's start
    float width = 0;
    float fontSize = 14;
    FontStyle style;
    std::optional<Color> color;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float top = 0;  // from the top of the text
    float height = 0;
    float ascent = 0;  // from the line's top to its baseline
};

// Text broken into lines, in the units of the font sizes.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    // A word was broken between two letters that are no hyphenation point:
    // some piece of it is wider than the whole line.
    bool brokeInsideWord = false;
};

// Breaks spans into lines: at every "\n", and, with a wrap width, between
// words wherever the next word would not fit. A word wider than the whole
// width fills the line it starts on and the next ones as far as it can break
// there: after a hyphen of its own, or at a hyphenation point of `hyphenator`
// with a "-" drawn at the line's end; a piece that still does not fit breaks
// between characters. Spaces at a wrap are dropped and do not count in a
// line's width. An empty text has no lines. Each line is as tall as its
// tallest run, times lineSpacing.
TextLayout LayOutText(const std::vector<TextSpan>& spans, const FontMetrics& metrics,
                      std::optional<float> wrapWidth, float lineSpacing = 1.0f,
                      float emptyLineFontSize = 14, const Hyphenator* hyphenator = nullptr);

}  // namespace host
