/*
 * Turns marked-up text into spans of one style, strips the markup, or escapes text so that it
 * shows literally. One left-to-right scan keeps the open styles as state: a recognised tag changes
 * that state and yields no text, and other characters are appended in the style then in force.
 * Stripping runs the same scan and joins the span texts, so both agree on what counts as a tag.
 */
#include "host/gui/RichText.h"

#include "host/core/FloatChars.h"

namespace host {

namespace {

// Compared with the distance from "<" to ">", so at most 31 characters fit between them.
constexpr std::size_t MAX_TAG_LENGTH = 32;
constexpr std::string_view NOPARSE_END = "</noparse>";

// Bold and italic are nesting depths: in "<b><b>x</b>y</b>" the y is still bold. Colours and sizes
// are stacks whose last entry applies.
struct StyleState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

std::optional<float> ParseSize(std::string_view value) {
    if (value.empty()) return std::nullopt;
    float size = 0;
    // Written as !(size > 0) rather than size <= 0 so that NaN is rejected too.
    if (!ParseWholeFloat(value, size) || !(size > 0) || size > 1000) return std::nullopt;
    return size;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

class Parser {
public:
    Parser(float fontSize, FontStyle baseStyle) : baseSize(fontSize), base(baseStyle) {}

    std::vector<TextSpan> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && close - i <= MAX_TAG_LENGTH) {
                    const std::string_view tag = text.substr(i + 1, close - i - 1);
                    if (tag == "noparse") {
                        // Nothing inside is looked at until the first end tag; without one, the
                        // rest of the text is literal.
                        const std::size_t end = text.find(NOPARSE_END, close + 1);
                        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
                        Append(text.substr(close + 1, stop - close - 1));
                        i = end == std::string_view::npos ? text.size() : end + NOPARSE_END.size();
                        continue;
                    }
                    if (Apply(tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // Only the "<" is given up, not the stretch to ">", so in "<3 <b>" the scan goes on
            // and still finds the real tag.
            Append(text.substr(i, 1));
            ++i;
        }
        return std::move(spans);
    }

private:
    // False means the tag is not known or its value is bad; the state is then untouched and the
    // caller shows the tag as text. A closing tag with nothing open is still consumed and changes
    // nothing.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++state.bold, true;
        if (tag == "/b") return state.bold = std::max(0, state.bold - 1), true;
        if (tag == "i") return ++state.italic, true;
        if (tag == "/i") return state.italic = std::max(0, state.italic - 1), true;
        if (tag == "/color") {
            if (!state.colors.empty()) state.colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (!state.sizes.empty()) state.sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = Color::ParseHtml(Unquote(tag.substr(6)));
            if (!color) return false;
            state.colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            const auto size = ParseSize(Unquote(tag.substr(5)));
            if (!size) return false;
            state.sizes.push_back(*size);
            return true;
        }
        return false;
    }

    void Append(std::string_view piece) {
        if (piece.empty()) return;
        TextSpan style;
        style.fontSize = state.sizes.empty() ? baseSize : state.sizes.back();
        // Tags can add to the base style but not take it away: "</b>" does not make a bold label
        // plain.
        style.style.bold = base.bold || state.bold > 0;
        style.style.italic = base.italic || state.italic > 0;
        if (!state.colors.empty()) style.color = state.colors.back();
        // Run hands over plain text one character at a time, so equal styles are merged here to
        // keep a stretch in one span.
        if (!spans.empty()) {
            TextSpan& last = spans.back();
            if (last.fontSize == style.fontSize && last.style == style.style &&
                last.color == style.color) {
                last.text.append(piece);
                return;
            }
        }
        style.text = std::string(piece);
        spans.push_back(std::move(style));
    }

    float baseSize;
    FontStyle base;
    StyleState state;
    std::vector<TextSpan> spans;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize, FontStyle baseStyle,
                                    bool richText) {
    if (!richText) {
        if (text.empty()) return {};
        return {TextSpan{std::string(text), fontSize, baseStyle, std::nullopt}};
    }
    return Parser(fontSize, baseStyle).Run(text);
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // Only the span texts are used, so the size and style passed in have no effect on the result.
    for (const TextSpan& span : ParseRichText(text, 1, {}, true)) plain += span.text;
    return plain;
}

std::string EscapeRichText(std::string_view text) {
    // Only a "<" can start markup; each one is wrapped on its own, so no part
    // of the text can close the wrapping early.
    std::string escaped;
    // A lower bound: each "<" grows to 20 characters, so the string may still have to grow.
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            escaped += "<noparse><</noparse>";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace host
