#include "host/gui/TextLayout.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace host {

namespace {

// Widths that differ by less than this still fit: a label sized to its own
// preferred width must not wrap through a rounding error.
constexpr float FIT_TOLERANCE = 0.01f;

// Text from a single span; the index leads back to its font size, style and colour.
struct Piece {
    std::size_t span = 0;
    std::string text;
};

// A word may run across spans: a bold "ab" followed by a plain "c" is one token with two pieces,
// so a change of style is no place to wrap. A newline token has no pieces.
struct Token {
    enum class Kind { Word, Space, Newline };
    Kind kind = Kind::Word;
    std::vector<Piece> pieces;
    std::size_t span = 0;  // where it begins
};

std::size_t CodePointLength(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xC3 means 2 bytes and 0xE2 means 3. The next line keeps a
    // sequence cut off by the end of the string within bounds; `i` itself must be a valid index.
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
            // Carriage returns vanish, so "\r\n" makes one line break, and a lone one neither
            // breaks the line nor splits a word.
            if (c == '\r') {
                i += n;
                continue;
            }
            // Newlines are not merged, so "\n\n" stays two tokens and yields an empty line between
            // them.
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
                std::optional<float> wrapWidth, float lineSpacing, float emptyLineFontSize,
                const Hyphenator* hyphenator)
        : spans(spans),
          metrics(metrics),
          hyphenator(hyphenator),
          wrap(wrapWidth),
          lineSpacing(lineSpacing),
          emptyLineFontSize(emptyLineFontSize) {}

    // Works once per builder, since the finished layout is moved out.
    TextLayout Build() {
        for (const Token& token : Tokenize(spans)) {
            // Opens the first line only when there is a token, which is why an empty text gets no
            // lines. Later lines are opened right where the previous one closes.
            if (!lineOpen) Open(token.span);
            switch (token.kind) {
                case Token::Kind::Newline:
                    pending.clear();
                    Close();
                    // Opening the next line at once gives a final newline its own empty line:
                    // "a\n" has two lines.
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
        // Spaces still pending here are dropped, so "a  " is as wide as "a".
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
    // The width of these pieces drawn as runs: each run measured whole, as
    // Close measures it (kerning makes a run wider than the sum of its
    // words).
    float MeasureRuns(std::initializer_list<const std::vector<Piece>*> parts) const {
        float width = 0;
        std::string run;
        std::size_t span = 0;
        bool open = false;
        for (const std::vector<Piece>* pieces : parts) {
            for (const Piece& p : *pieces) {
                if (open && p.span != span) {
                    width += metrics.MeasureWidth(run, spans[span].fontSize, spans[span].style);
                    run.clear();
                }
                span = p.span;
                open = true;
                run += p.text;
            }
        }
        if (open) width += metrics.MeasureWidth(run, spans[span].fontSize, spans[span].style);
        return width;
    }
    // The width the line would be drawn at with these pieces after its own.
    float WidthWith(const std::vector<Piece>& spaces, const std::vector<Piece>& word) const {
        return MeasureRuns({&current, &spaces, &word});
    }

    // How a word may break across lines: at `at` bytes into its text, with
    // a hyphen drawn at the line's end or (after one of its own) without.
    struct Break {
        std::size_t at = 0;
        bool hyphen = false;
    };

    // Letters are what hyphenation patterns know: Latin ones.
    static bool IsLetter(const std::string& s, std::size_t i, std::size_t n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (n == 1) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (n != 2) return false;
        const char32_t cp =
            (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
    }

    std::vector<Break> BreaksOf(const std::string& word) const {
        std::vector<Break> breaks;
        std::vector<std::size_t> points;
        for (std::size_t i = 0; i < word.size();) {
            std::size_t n = CodePointLength(word, i);
            if (IsLetter(word, i, n)) {
                std::size_t end = i;
                while (end < word.size() && IsLetter(word, end, n = CodePointLength(word, end)))
                    end += n;
                if (hyphenator != nullptr) {
                    points.clear();
                    hyphenator->HyphenationPoints(std::string_view(word).substr(i, end - i),
                                                  points);
                    for (const std::size_t p : points)
                        if (p > 0 && p < end - i) breaks.push_back({i + p, true});
                }
                i = end;
                continue;
            }
            // After a word's own hyphen or slash, with more to come.
            if ((word[i] == '-' || word[i] == '/') && i > 0 && i + n < word.size())
                breaks.push_back({i + n, false});
            i += n;
        }
        return breaks;
    }

    // The pieces of a word's bytes [from, to), the word's text being its
    // pieces' texts one after the other.
    static std::vector<Piece> Slice(const std::vector<Piece>& pieces, std::size_t from,
                                    std::size_t to) {
        std::vector<Piece> out;
        std::size_t start = 0;
        for (const Piece& p : pieces) {
            const std::size_t end = start + p.text.size();
            const std::size_t a = std::max(from, start);
            const std::size_t b = std::min(to, end);
            if (a < b) out.push_back({p.span, p.text.substr(a - start, b - a)});
            start = end;
        }
        return out;
    }

    bool LineHasText() const {
        for (const Piece& p : current)
            if (p.text.find_first_not_of(" \t") != std::string::npos) return true;
        return false;
    }

    void Wrap(std::size_t span) {
        Close();
        Open(span);
        wrapped = true;
    }

    void PlaceWord(const Token& word) {
        const float wordWidth = Width(word.pieces);
        const float spaceWidth = Width(pending);
        const bool empty = current.empty();
        // A word no line holds whole starts where the line has room: it
        // breaks anyway.
        const bool tooLong = wrap && !Fits(MeasureRuns({&word.pieces}));
        if (!empty && wrap && !tooLong && !Fits(WidthWith(pending, word.pieces))) {
            pending.clear();
            Wrap(word.span);
        }
        std::vector<Piece> spaces;
        if (!current.empty() || !wrapped) spaces = std::move(pending);
        pending.clear();
        if (!tooLong) {
            Append(spaces, spaceWidth);
            Append(word.pieces, wordWidth);
            return;
        }
        PlaceLongWord(word.pieces, std::move(spaces));
    }

    // Fills lines with a word wider than a line: as much of it as fits up
    // to a break, then the next line; between characters where no break
    // comes early enough even on a line of its own.
    void PlaceLongWord(const std::vector<Piece>& pieces, std::vector<Piece> spaces) {
        std::string text;
        for (const Piece& p : pieces) text += p.text;
        const std::vector<Break> breaks = BreaksOf(text);
        const auto spanAt = [&](std::size_t at) {
            std::size_t start = 0;
            for (const Piece& p : pieces) {
                if (at < start + p.text.size()) return p.span;
                start += p.text.size();
            }
            return pieces.back().span;
        };
        // What is left of the word is only measured whole once it may fit:
        // a huge word would otherwise be measured again for every line.
        float left = Width(pieces);
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (left <= 2 * *wrap) {
                const std::vector<Piece> rest = Slice(pieces, pos, text.size());
                if (Fits(WidthWith(spaces, rest))) {
                    Append(spaces, Width(spaces));
                    Append(rest, Width(rest));
                    return;
                }
            }
            // The longest part up to a break that fits on this line.
            std::vector<Piece> best;
            std::size_t bestEnd = pos;
            for (const Break& b : breaks) {
                if (b.at <= pos) continue;
                std::vector<Piece> part = Slice(pieces, pos, b.at);
                if (b.hyphen) part.push_back({part.back().span, "-"});
                if (!Fits(WidthWith(spaces, part))) break;
                best = std::move(part);
                bestEnd = b.at;
            }
            if (bestEnd > pos) {
                Append(spaces, Width(spaces));
                spaces.clear();
                left -= Width(Slice(pieces, pos, bestEnd));
                Append(best, Width(best));
                pos = bestEnd;
                Wrap(spanAt(pos));
                continue;
            }
            if (LineHasText()) {
                // Nothing fits after the line's words: a line of its own.
                spaces.clear();
                Wrap(spanAt(pos));
                continue;
            }
            Append(spaces, Width(spaces));
            spaces.clear();
            layout.brokeInsideWord = true;
            bool placed = false;
            while (pos < text.size()) {
                const std::size_t n = CodePointLength(text, pos);
                const std::vector<Piece> one = Slice(pieces, pos, pos + n);
                const float w = Width(one);
                if (placed && !Fits(lineWidth + w)) break;
                Append(one, w);
                left -= w;
                placed = true;
                pos += n;
            }
            if (pos < text.size()) Wrap(spanAt(pos));
        }
        Append(spaces, Width(spaces));
    }

    void Append(const std::vector<Piece>& pieces, float width) {
        for (const Piece& p : pieces) {
            // Merging pieces of the same span lets Close measure and emit them as one run.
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
        // Remembered for its font size, which sets the height if the line ends up without runs.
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
            // Runs of different sizes share one baseline, placed by the largest ascent in the
            // line.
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
        // Read before this line's height is added, so it is the sum of the lines above.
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
    const Hyphenator* hyphenator;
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
                      std::optional<float> wrapWidth, float lineSpacing, float emptyLineFontSize,
                      const Hyphenator* hyphenator) {
    return LineBuilder(spans, metrics, wrapWidth, lineSpacing, emptyLineFontSize, hyphenator)
        .Build();
}

}  // namespace host
