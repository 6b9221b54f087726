#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/gui/Graphic.h"
#include "host/gui/Layout.h"
#include "host/gui/TextLayout.h"

namespace host {

class GuiSystem;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Horizontal and vertical fractions of an anchor: 0, 0.5 or 1 from the left
// and from the top.
inline float HorizontalFraction(TextAnchor a) {
    return float(static_cast<int>(a) % 3) * 0.5f;
}
inline float VerticalFraction(TextAnchor a) {
    return float(static_cast<int>(a) / 3) * 0.5f;
}

// The common part of Text (plain) and Label (rich text): a text drawn in its
// rectangle with a font size (canvas units), colour, style, alignment and
// word wrap. Lines are broken by the engine with the scene's FontMetrics
// (GuiSystem), so the preferred sizes and what is drawn always agree. Text
// that does not fit overflows the rectangle; nothing is cut.
class TextGraphic : public Graphic, public LayoutSizeSource {
public:
    const std::string& GetText() const { return text; }
    // A text longer than MAX_TEXT_BYTES is cut there (at a character's
    // start) and ends in an ellipsis: a label is read, not a store, and a
    // huge one would cost its layout and raster and push everything under
    // it out of reach.
    void SetText(std::string value);
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    // The most of the scene's text scale (GuiSystem::TextScale) this label
    // takes: a label in a box of fixed size grows less than one its row
    // grows with.
    float MaxTextScale() const { return maxTextScale; }
    void SetMaxTextScale(float value);
    // The size drawn: FontSize times the text scale it takes.
    float ScaledFontSize() const;
    FontStyle Style() const { return style; }
    void SetStyle(FontStyle value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    // Wrap at the rectangle's width (a width of 0 or less does not wrap).
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool RichText() const { return richText; }
    // The language the text is in, for breaking long words (a hyphenation
    // tag, "en"); empty: the scene's text language.
    const std::string& Language() const { return language; }
    void SetLanguage(std::string value);
    // A word that breaks at none of its hyphenation points in the width is
    // drawn smaller, down to this share of the size, rather than cut between
    // two letters (where that does not help, it keeps its size and is cut).
    static constexpr float MIN_WORD_FIT_SCALE = 0.7f;

    // The text a reader sees (markup removed for a rich-text label).
    std::string DisplayedText() const;

    // Width of the widest line without wrapping.
    float PreferredWidth() const;
    // Height of all lines, wrapped at the current width when wrapping.
    float PreferredHeight() const;
    // Width and height when wrapped at `wrapWidth` (none: not wrapped).
    Vector2 GetPreferredValues(std::optional<float> wrapWidth) const;
    // The lines as drawn now, in canvas units.
    const TextLayout& CurrentLayout() const;
    // Where a line starts, from the rectangle's left edge, and where the
    // text's first line starts, from the rectangle's top (alignment applied).
    float LineOffsetX(const TextLine& line) const;
    float TextOffsetY() const;

    void AppendDrawCommands(GraphicDrawContext& context) const override;
    LayoutSizes GetLayoutSizes(Axis axis, LayoutContext& context) const override;

protected:
    explicit TextGraphic(bool richText);
    TextGraphic(const TextGraphic&) = default;
    void SetRichTextFlag(bool value);

private:
    struct CacheEntry {
        bool valid = false;
        std::string text;
        float fontSize = 0;
        float maxTextScale = 0;
        FontStyle style;
        bool richText = false;
        std::optional<float> wrapWidth;
        float lineSpacing = 1;
        const FontMetrics* metrics = nullptr;
        std::uint64_t metricsVersion = 0;
        std::string language;
        TextLayout layout;
    };
    const TextLayout& LayoutFor(std::optional<float> wrapWidth, CacheEntry& cache) const;
    std::optional<float> CurrentWrapWidth() const;
    void TextChanged();

    std::string text;
    float fontSize = 14;
    float maxTextScale = 4;
    FontStyle style;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1;
    bool richText;
    std::string language;

    // Two layouts are asked for over and over: unwrapped (preferred width)
    // and at the current width (preferred height, drawing).
    mutable CacheEntry unwrappedCache;
    mutable CacheEntry wrappedCache;
    // The scene's GuiSystem (services outlive every object of their scene).
    mutable const GuiSystem* gui = nullptr;
};

}  // namespace host
