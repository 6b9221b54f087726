/*
 * Holds a label's text and style and turns them into lines for measuring and drawing. Setters
 * return early when the value is the one already held; a real change ends in TextChanged. Sizes,
 * offsets and draw commands all read layouts from LayoutFor, which works lazily and keeps one
 * result without wrapping and one for the last wrap width asked. The const getters therefore write
 * to mutable caches, and a returned layout reference keeps its lines only until that cache is
 * refilled.
 */
#include "host/gui/TextGraphic.h"

#include <algorithm>
#include <cmath>

#include "host/gui/GuiSystem.h"
#include "host/gui/RichText.h"

namespace host {

TextGraphic::TextGraphic(bool richText) : richText(richText) {
    SetColor(Color::Black());
}

// Leaves both caches alone: LayoutFor compares its inputs with the stored ones at the next ask.
void TextGraphic::TextChanged() {
    SizeChanged();
}

void TextGraphic::SetText(std::string value) {
    if (value.size() > MAX_TEXT_BYTES) {
        // Steps back over UTF-8 continuation bytes. If a three-byte character starts at byte 4095,
        // the cut moves from 4096 to 4095 and drops it whole; the ellipsis is then added on top of
        // the limit.
        std::size_t cut = MAX_TEXT_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        value.resize(cut);
        value += "\u2026";
    }
    // Compared after the cut, so long texts that differ only past it count as equal.
    if (text == value) return;
    text = std::move(value);
    TextChanged();
}

void TextGraphic::SetMaxTextScale(float value) {
    // Written as a negated test so that NaN is refused too, as in the other float setters.
    if (maxTextScale == value || !(value >= 1)) return;
    maxTextScale = value;
    TextChanged();
}

float TextGraphic::ScaledFontSize() const {
    if (gui == nullptr) gui = &GuiSystem::Of(GetScene());
    return fontSize * std::min(gui->TextScale(), maxTextScale);
}

void TextGraphic::SetFontSize(float value) {
    if (fontSize == value || !(value > 0)) return;
    fontSize = value;
    TextChanged();
}

void TextGraphic::SetStyle(FontStyle value) {
    if (style == value) return;
    style = value;
    TextChanged();
}

// Not part of the cache key: the anchor moves finished lines but never changes where they break.
void TextGraphic::SetAlignment(TextAnchor value) {
    if (alignment == value) return;
    alignment = value;
    TextChanged();
}

void TextGraphic::SetWordWrap(bool value) {
    if (wordWrap == value) return;
    wordWrap = value;
    TextChanged();
}

void TextGraphic::SetLineSpacing(float value) {
    if (lineSpacing == value || !(value > 0)) return;
    lineSpacing = value;
    TextChanged();
}

void TextGraphic::SetLanguage(std::string value) {
    if (language == value) return;
    language = std::move(value);
    TextChanged();
}

void TextGraphic::SetRichTextFlag(bool value) {
    if (richText == value) return;
    richText = value;
    TextChanged();
}

std::string TextGraphic::DisplayedText() const {
    return richText ? StripRichText(text) : text;
}

const TextLayout& TextGraphic::LayoutFor(std::optional<float> wrapWidth, CacheEntry& cache) const {
    // The service lookup is a hash by type; labels measure often.
    if (gui == nullptr) gui = &GuiSystem::Of(GetScene());
    const FontMetrics& metrics = gui->Metrics();
    const std::uint64_t version = gui->MetricsVersion();
    // Widths are compared exactly, so the slightest resize of a wrapped label lays it out again. A
    // field added to this key must also be stored below.
    const bool hit = cache.valid && cache.text == text && cache.fontSize == fontSize &&
                     cache.style == style && cache.richText == richText &&
                     cache.wrapWidth == wrapWidth && cache.lineSpacing == lineSpacing &&
                     cache.maxTextScale == maxTextScale && cache.metrics == &metrics &&
                     cache.metricsVersion == version && cache.language == language;
    if (hit) return cache.layout;
    cache.valid = true;
    cache.text = text;
    cache.fontSize = fontSize;
    cache.style = style;
    cache.richText = richText;
    cache.wrapWidth = wrapWidth;
    cache.lineSpacing = lineSpacing;
    cache.maxTextScale = maxTextScale;
    cache.metrics = &metrics;
    cache.metricsVersion = version;
    cache.language = language;
    const float scale = std::min(gui->TextScale(), maxTextScale);
    const Hyphenator* hyphenator = gui->HyphenatorFor(language);
    const std::vector<TextSpan> parsed = ParseRichText(text, fontSize, style, richText);
    // Each try scales a fresh copy, so the steps do not compound: size 20 at scale 1.5 and fit 0.9
    // gives 27.
    const auto layOut = [&](float fit) {
        std::vector<TextSpan> spans = parsed;
        for (TextSpan& span : spans) span.fontSize *= scale * fit;
        return LayOutText(spans, metrics, wrapWidth, lineSpacing, fontSize * scale * fit,
                          hyphenator);
    };
    cache.layout = layOut(1);
    // A word cut between two letters reads as two words: smaller, a step at
    // a time, until it breaks only where it may. Where even the smallest
    // does not do that, the label keeps its size (a layout helper, such as
    // ShrinkToLines, may still make it smaller).
    for (float fit = 0.9f; cache.layout.brokeInsideWord && fit >= MIN_WORD_FIT_SCALE - 0.001f;
         fit -= 0.1f) {
        // Tried at about 0.9, 0.8 and 0.7. The 0.001 of slack keeps the last step despite rounding
        // in the repeated subtraction.
        TextLayout smaller = layOut(fit);
        // The full-size layout stays in the cache until a smaller one succeeds.
        if (smaller.brokeInsideWord) continue;
        cache.layout = std::move(smaller);
        break;
    }
    return cache.layout;
}

std::optional<float> TextGraphic::CurrentWrapWidth() const {
    if (!wordWrap) return std::nullopt;
    const float width = Transform().Size().x;
    if (!(width > 0)) return std::nullopt;
    return width;
}

float TextGraphic::PreferredWidth() const {
    return LayoutFor(std::nullopt, unwrappedCache).width;
}

float TextGraphic::PreferredHeight() const {
    return CurrentLayout().height;
}

Vector2 TextGraphic::GetPreferredValues(std::optional<float> wrapWidth) const {
    if (wrapWidth && !(*wrapWidth > 0)) wrapWidth.reset();
    // Shares wrappedCache with CurrentLayout, so asking for another width evicts the lines for the
    // current one.
    const TextLayout& layout =
        wrapWidth ? LayoutFor(wrapWidth, wrappedCache) : LayoutFor(std::nullopt, unwrappedCache);
    return {layout.width, layout.height};
}

const TextLayout& TextGraphic::CurrentLayout() const {
    const std::optional<float> wrap = CurrentWrapWidth();
    return wrap ? LayoutFor(wrap, wrappedCache) : LayoutFor(std::nullopt, unwrappedCache);
}

float TextGraphic::LineOffsetX(const TextLine& line) const {
    // A line of 60 in a width of 100 starts at 20 when centred; one of 120 starts at -10 and
    // overflows both sides equally.
    return (Transform().Size().x - line.width) * HorizontalFraction(alignment);
}

float TextGraphic::TextOffsetY() const {
    return (Transform().Size().y - CurrentLayout().height) * VerticalFraction(alignment);
}

void TextGraphic::AppendDrawCommands(GraphicDrawContext& context) const {
    const Color base = DrawColor(context.opacity, context.palette);
    if (base.a <= 0) return;
    const TextLayout& layout = CurrentLayout();
    if (layout.lines.empty()) return;
    const RectTransform& rect = Transform();
    const Affine2D& m = rect.LocalToWorld();
    // Lengths rather than single entries, so rotation does not shrink them: a = 0, b = 1 still
    // gives sx = 1.
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (!(sx > 0) || !(sy > 0)) return;
    const Rect local = rect.LocalRect();
    // Local y grows upwards, so offsets down from the top edge are subtracted.
    const float textTop = local.y + local.height - TextOffsetY();
    const Color tint = Tint();
    for (const TextLine& line : layout.lines) {
        const float lineTop = textTop - line.top;
        const float baseline = lineTop - line.ascent;
        const float left = local.x + LineOffsetX(line);
        for (const TextRun& run : line.runs) {
            TextCommand command;
            command.text = run.text;
            command.fontSize = run.fontSize * sy;
            command.style = run.style;
            if (run.color) {
                const Color c = *run.color;
                // A run's own colour replaces the base colour but still takes the tint, and its
                // alpha is multiplied by the label's so that it fades along: 0.5 under 0.5 gives
                // 0.25.
                command.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * base.a};
            } else {
                command.color = base;
            }
            // The origin lies on the baseline, at the run's left end.
            command.origin = ToScreen(m.Apply({left + run.x, baseline}), context.screenHeight);
            command.width = run.width * sx;
            command.lineTop = ToScreen(m.Apply({left + run.x, lineTop}), context.screenHeight).y;
            command.lineHeight = line.height * sy;
            command.sourceId = reinterpret_cast<std::uintptr_t>(this);
            context.out.emplace_back(std::move(command));
        }
    }
}

LayoutSizes TextGraphic::GetLayoutSizes(Axis axis, LayoutContext&) const {
    if (axis == Axis::Horizontal) return {0, PreferredWidth(), -1};
    // With word wrap this depends on the rectangle's current width, so the width must be settled
    // before the height is asked.
    return {0, PreferredHeight(), -1};
}

}  // namespace host
