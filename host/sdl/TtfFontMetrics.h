#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "host/gui/FontMetrics.h"
#include "host/sdl/FontLibrary.h"

namespace host::sdl {

// FontMetrics from the faces the renderer draws with. Labels measure in
// canvas units while the renderer draws at canvas units x scale factor, so
// measurement happens at the drawn pixel size (pixelsPerUnit, kept equal to
// the root canvas's scale factor) and is divided back: a label's measured
// width is the width it is drawn at, hinting included.
class TtfFontMetrics final : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontLibrary> fonts, float pixelsPerUnit = 1);

    float MeasureWidth(std::string_view utf8, float fontSize, FontStyle style) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;

    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    std::shared_ptr<FontLibrary> fonts;
    float pixelsPerUnit;
    mutable std::unordered_map<std::string, float> widths;
};

// The width SDL_ttf gives a text at a pixel size, in pixels: the widest line
// when it holds line breaks (TTF_SizeUTF8 alone ignores them); 0 when empty.
int MeasurePixels(FontLibrary& fonts, std::string_view utf8, float pixelSize, FontStyle style);

}  // namespace host::sdl
