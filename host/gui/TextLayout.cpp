#include "host/gui/TextLayout.h"

#include <algorithm>

namespace host {

namespace {

// Widths that differ by less than this still fit: a label sized to its own
// preferred width must not wrap through a rounding error.
constexpr float FIT_TOLERANCE = 0.01f;

struct Piece {
    std::size_t span = 0;
    std::string text;
};

struct Token {
    enum class Kind { Word, Space, Newline };
    Kind kind = Kind::Word;
    std::vector<Piece> pieces;
    std::size_t span = 0;  // where it begins
};

std::size_t CodePointLength(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, s.size() - i);
    // A broken sequence counts byte by byte.
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::vector<Token> Tokenize(const std::vector<TextSpan>& spans) {
    std::vector<Token> tokens;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t n = CodePointLength(text, i);
            const char c = text[i];
            const Token::Kind kind = c == '\n'               ? Token::Kind::Newline
                                     : c == ' ' || c == '\t' ? Token::Kind::Space
                                                             : Token::Kind::Word;
            if (c == '\r') {
                i += n;
                continue;
            }
            const bool extend =
                kind != Token::Kind::Newline && !tokens.empty() && tokens.back().kind == kind;
            if (!extend) {
                tokens.push_back({kind, {}, s});
            }
            if (kind != Token::Kind::Newline) {
                Token& token = tokens.back();
                if (token.pieces.empty() || token.pieces.back().span != s)
                    token.pieces.push_back({s, {}});
                token.pieces.back().text.append(text, i, n);
            }
            i += n;
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextSpan>& spans, const FontMetrics& metrics,
                std::optional<float> wrapWidth, float lineSpacing, float emptyLineFontSize)
        : spans(spans),
          metrics(metrics),
          wrap(wrapWidth),
          lineSpacing(lineSpacing),
          emptyLineFontSize(emptyLineFontSize) {}

    TextLayout Build() {
        for (const Token& token : Tokenize(spans)) {
            if (!lineOpen) Open(token.span);
            switch (token.kind) {
                case Token::Kind::Newline:
                    pending.clear();
                    Close();
                    Open(token.span);
                    break;
                case Token::Kind::Space:
                    for (const Piece& p : token.pieces) pending.push_back(p);
                    break;
                case Token::Kind::Word:
                    PlaceWord(token);
                    break;
            }
        }
        if (lineOpen) Close();
        return std::move(layout);
    }

private:
    float Width(const Piece& p) const {
        return metrics.MeasureWidth(p.text, spans[p.span].fontSize, spans[p.span].style);
    }
    float Width(const std::vector<Piece>& pieces) const {
        float w = 0;
        for (const Piece& p : pieces) w += Width(p);
        return w;
    }
    bool Fits(float width) const { return !wrap || width <= *wrap + FIT_TOLERANCE; }
    // The width the line would be drawn at with these pieces after its own:
    // each run measured whole, as Close measures it (kerning makes a run
    // wider than the sum of its words).
    float WidthWith(const std::vector<Piece>& spaces, const std::vector<Piece>& word) const {
        float width = 0;
        std::string run;
        std::size_t span = 0;
        bool open = false;
        const auto add = [&](const std::vector<Piece>& pieces) {
            for (const Piece& p : pieces) {
                if (open && p.span != span) {
                    width += metrics.MeasureWidth(run, spans[span].fontSize, spans[span].style);
                    run.clear();
                }
                span = p.span;
                open = true;
                run += p.text;
            }
        };
        add(current);
        add(spaces);
        add(word);
        if (open) width += metrics.MeasureWidth(run, spans[span].fontSize, spans[span].style);
        return width;
    }

    void PlaceWord(const Token& word) {
        const float wordWidth = Width(word.pieces);
        const float spaceWidth = Width(pending);
        const bool empty = current.empty();
        // Without a wrap width every word fits: measuring the line so far
        // for each word would make a long text quadratic.
        if (!empty && wrap && !Fits(WidthWith(pending, word.pieces))) {
            pending.clear();
            Close();
            Open(word.span);
            wrapped = true;
        }
        if (!current.empty() || !wrapped) {
            Append(pending, spaceWidth);
        }
        pending.clear();
        if (!wrap || Fits(WidthWith({}, word.pieces))) {
            Append(word.pieces, wordWidth);
            return;
        }
        // Wider than a whole line: break between characters.
        for (const Piece& piece : word.pieces) {
            for (std::size_t i = 0; i < piece.text.size();) {
                const std::size_t n = CodePointLength(piece.text, i);
                Piece one{piece.span, piece.text.substr(i, n)};
                const float w = Width(one);
                if (!current.empty() && !Fits(lineWidth + w)) {
                    Close();
                    Open(piece.span);
                    wrapped = true;
                }
                Append({one}, w);
                i += n;
            }
        }
    }

    void Append(const std::vector<Piece>& pieces, float width) {
        for (const Piece& p : pieces) {
            if (!current.empty() && current.back().span == p.span)
                current.back().text += p.text;
            else
                current.push_back(p);
        }
        lineWidth += width;
    }

    void Open(std::size_t span) {
        lineOpen = true;
        wrapped = false;
        lineSpan = span;
        current.clear();
        lineWidth = 0;
    }

    void Close() {
        TextLine line;
        float x = 0;
        for (const Piece& p : current) {
            const TextSpan& span = spans[p.span];
            TextRun run;
            run.text = p.text;
            run.x = x;
            run.width = metrics.MeasureWidth(p.text, span.fontSize, span.style);
            run.fontSize = span.fontSize;
            run.style = span.style;
            run.color = span.color;
            x += run.width;
            line.height = std::max(line.height, metrics.LineHeight(span.fontSize));
            line.ascent = std::max(line.ascent, metrics.Ascent(span.fontSize));
            line.runs.push_back(std::move(run));
        }
        if (line.runs.empty()) {
            const float size =
                lineSpan < spans.size() ? spans[lineSpan].fontSize : emptyLineFontSize;
            line.height = metrics.LineHeight(size);
            line.ascent = metrics.Ascent(size);
        }
        line.height *= lineSpacing;
        line.width = x;
        line.top = layout.height;
        layout.height += line.height;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        lineOpen = false;
        current.clear();
        lineWidth = 0;
    }

    const std::vector<TextSpan>& spans;
    const FontMetrics& metrics;
    std::optional<float> wrap;
    float lineSpacing;
    float emptyLineFontSize;

    TextLayout layout;
    std::vector<Piece> current;
    std::vector<Piece> pending;
    float lineWidth = 0;
    bool lineOpen = false;
    bool wrapped = false;  // the open line began at a wrap
    std::size_t lineSpan = 0;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, const FontMetrics& metrics,
                      std::optional<float> wrapWidth, float lineSpacing, float emptyLineFontSize) {
    return LineBuilder(spans, metrics, wrapWidth, lineSpacing, emptyLineFontSize).Build();
}

}  // namespace host
