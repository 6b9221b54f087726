/*
 * Measures text with SDL_ttf at the pixel size it will be drawn at, then divides by pixelsPerUnit
 * to answer in canvas units. MeasureWidth remembers results per text, size and style, and leaves
 * the line-by-line measuring to MeasurePixels.
 */
#include "host/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace host::sdl {

namespace {

// The cache only saves repeated shaping; a long session with ever new texts
// starts it over rather than growing without end.
constexpr std::size_t MAX_CACHED_WIDTHS = 20000;

int SizeLine(TTF_Font* font, const std::string& line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

int MeasurePixels(FontLibrary& fonts, std::string_view utf8, float pixelSize, FontStyle style) {
    TTF_Font* font = fonts.Get(pixelSize, style);
    if (font == nullptr || utf8.empty()) return 0;
    int widest = 0;
    std::size_t start = 0;
    // For "ab\ncd" the lines are [0, 2) and [3, 5); start then becomes 6, past the size of 5, and
    // the loop ends.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        widest = std::max(widest, SizeLine(font, std::string(utf8.substr(start, end - start))));
        start = end + 1;
    }
    return widest;
}

// A scale of zero or less becomes 1, as measurements are divided by it.
TtfFontMetrics::TtfFontMetrics(std::shared_ptr<FontLibrary> fonts, float pixelsPerUnit)
    : fonts(std::move(fonts)), pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

float TtfFontMetrics::MeasureWidth(std::string_view utf8, float fontSize, FontStyle style) const {
    if (utf8.empty()) return 0;
    const int pixelSize = FontLibrary::PixelSize(fontSize * pixelsPerUnit);
    std::string key(utf8);
    // Without the separator, "a1" at size 2 and "a" at size 12 would share a key.
    key += '\0';
    key += std::to_string(pixelSize);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    // At 1.5 pixels per unit, a text 63 pixels wide measures 42 units.
    const float width = float(MeasurePixels(*fonts, utf8, float(pixelSize), style)) / pixelsPerUnit;
    if (widths.size() >= MAX_CACHED_WIDTHS) widths.clear();
    widths.emplace(std::move(key), width);
    return width;
}

float TtfFontMetrics::LineHeight(float fontSize) const {
    TTF_Font* font = fonts->Get(fontSize * pixelsPerUnit, {});
    // With no font, layout still gets a usable height, 1.25 times the font size.
    if (font == nullptr) return fontSize * 1.25f;
    return float(TTF_FontLineSkip(font)) / pixelsPerUnit;
}

float TtfFontMetrics::Ascent(float fontSize) const {
    TTF_Font* font = fonts->Get(fontSize * pixelsPerUnit, {});
    if (font == nullptr) return fontSize;
    return float(TTF_FontAscent(font)) / pixelsPerUnit;
}

}  // namespace host::sdl
