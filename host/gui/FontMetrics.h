#pragma once

#include <string_view>

namespace host {

struct FontStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const FontStyle&) const = default;
};

// How wide text is and how tall its lines are, in the units the font size is
// given in (canvas units for labels). The engine breaks lines itself with
// these numbers and hands the renderer one run per style change, so what is
// measured is exactly what is drawn. The SDL layer implements this with the
// fonts it draws with; FixedWidthMetrics serves headless runs and tests.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The advance width of a run without line breaks.
    virtual float MeasureWidth(std::string_view utf8, float fontSize, FontStyle style) const = 0;
    // The distance from one line's top to the next line's top.
    virtual float LineHeight(float fontSize) const = 0;
    // The distance from a line's top to its baseline.
    virtual float Ascent(float fontSize) const = 0;
};

// Every code point is `advance` x fontSize wide (bold ones `boldAdvance` x
// fontSize); a line is `lineHeight` x fontSize tall with its baseline at
// `ascent` x fontSize. Predictable numbers for tests and headless runs.
class FixedWidthMetrics final : public FontMetrics {
public:
    explicit FixedWidthMetrics(float advance = 0.5f, float lineHeight = 1.25f, float ascent = 1.0f,
                               float boldAdvance = 0.5f)
        : advance(advance), lineHeight(lineHeight), ascent(ascent), boldAdvance(boldAdvance) {}

    float MeasureWidth(std::string_view utf8, float fontSize, FontStyle style) const override;
    float LineHeight(float fontSize) const override { return lineHeight * fontSize; }
    float Ascent(float fontSize) const override { return ascent * fontSize; }

private:
    float advance;
    float lineHeight;
    float ascent;
    float boldAdvance;
};

}  // namespace host
