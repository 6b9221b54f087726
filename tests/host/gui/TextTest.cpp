#include "GuiFixture.h"
#include "host/gui/RichText.h"
#include "host/gui/Text.h"
#include "host/gui/TextLayout.h"

using namespace host;

namespace {

std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextRun& run : line.runs) s += run.text;
        lines.push_back(s);
    }
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

// With the fixed-width metrics at font size 10 every character is 5 units.
TEST(TextLayout, BreaksLinesAtWordsAndInsideOverlongWords) {
    struct Case {
        std::string text;
        std::optional<float> wrap;
        Lines lines;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 45, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 44.9f, {"aaaa", "bbbb", "cccc"}},
        {"aaaa bbbb cccc", std::nullopt, {"aaaa bbbb cccc"}},
        // Spaces at a wrap are dropped; leading spaces of a paragraph stay.
        {"aa    bb", 20, {"aa", "bb"}},
        {"  aa\n  bb", 100, {"  aa", "  bb"}},
        // A word wider than the line breaks between characters.
        {"abcdefgh ij", 20, {"abcd", "efgh", "ij"}},
        // Explicit breaks, empty lines and a trailing break.
        {"a\n\nb\n", 100, {"a", "", "b", ""}},
        {"", 100, {}},
        // Multi-byte characters count as one.
        {"ééé ééé", 15, {"ééé", "ééé"}},
    };
    FixedWidthMetrics metrics;
    for (const Case& c : cases) {
        const TextLayout layout =
            LayOutText(ParseRichText(c.text, 10, {}, false), metrics, c.wrap, 1, 10);
        EXPECT_EQ(LineTexts(layout), c.lines) << '"' << c.text << '"';
        float height = 0;
        for (const TextLine& line : layout.lines) height += line.height;
        EXPECT_FLOAT_EQ(layout.height, height);
    }
}

// A face whose runs measure wider than their words one by one, as kerning
// and shaping can make them: every pair of neighbouring characters adds 1.
class KernedMetrics final : public host::FontMetrics {
public:
    float MeasureWidth(std::string_view utf8, float, host::FontStyle) const override {
        return utf8.empty() ? 0 : float(utf8.size()) * 10 + float(utf8.size() - 1);
    }
    float LineHeight(float) const override { return 12; }
    float Ascent(float) const override { return 10; }
};

TEST(TextLayout, WrappedLinesFitAsTheyAreDrawnNotAsTheirWordsAddUp) {
    const KernedMetrics metrics;
    // "aa bb" is 54 wide drawn, though its words and space add up to 52.
    for (const float wrap : {53.0f, 54.0f, 80.0f}) {
        const host::TextLayout layout =
            LayOutText({{"aa bb cc", 10, {}, {}}}, metrics, wrap, 1, 10);
        for (const host::TextLine& line : layout.lines)
            EXPECT_LE(line.width, wrap) << "wrap " << wrap;
        EXPECT_EQ(layout.lines.size(), wrap < 54 ? 3u : (wrap < 87 ? 2u : 1u)) << "wrap " << wrap;
    }
}

// Counts the bytes it is asked to measure: the work a layout does.
class CountingMetrics final : public host::FontMetrics {
public:
    float MeasureWidth(std::string_view utf8, float, host::FontStyle) const override {
        measured += utf8.size();
        return float(utf8.size()) * 10;
    }
    float LineHeight(float) const override { return 12; }
    float Ascent(float) const override { return 10; }
    mutable std::size_t measured = 0;
};

TEST(TextLayout, WorkGrowsWithTheTextNotWithItsSquare) {
    // Wrapped, unwrapped, and one overlong word: a layout measures each
    // byte a bounded number of times however long the text is.
    std::string words;
    for (int i = 0; i < 20000; ++i) words += "woord ";
    for (const auto& [text, wrap] :
         {std::pair{words, std::optional<float>{400}}, std::pair{words, std::optional<float>{}},
          std::pair{std::string(60000, 'x'), std::optional<float>{400}}}) {
        const CountingMetrics metrics;
        const host::TextLayout layout = LayOutText({{text, 10, {}, {}}}, metrics, wrap, 1, 10);
        EXPECT_FALSE(layout.lines.empty());
        EXPECT_LT(metrics.measured, 200 * text.size()) << (wrap ? "wrapped" : "unwrapped");
    }
}

TEST(TextLayout, LinesAreAsTallAsTheirLargestRun) {
    FixedWidthMetrics metrics;
    const TextLayout layout =
        LayOutText(ParseRichText("a<size=20>B</size>\nc", 10, {}), metrics, std::nullopt);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 25);  // 1.25 x 20
    EXPECT_FLOAT_EQ(layout.lines[0].ascent, 20);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 15);  // 5 + 10
    EXPECT_FLOAT_EQ(layout.lines[1].top, 25);
    EXPECT_FLOAT_EQ(layout.height, 37.5f);
}

TEST(RichText, ParsesTheTagSetAndLeavesEverythingElseLiteral) {
    const auto spans = ParseRichText("a<b>b<i>c</i></b><color=#ff0000>d</color><size=20>e", 10, {});
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_TRUE(spans[1].style.bold);
    EXPECT_FALSE(spans[1].style.italic);
    EXPECT_TRUE(spans[2].style.bold && spans[2].style.italic);
    EXPECT_EQ(spans[3].color, Color::Red());
    EXPECT_EQ(spans[4].text, "e");
    EXPECT_FLOAT_EQ(spans[4].fontSize, 20);

    struct Case {
        std::string markup, shown;
    };
    const Case cases[] = {
        {"3 < 4 > 2", "3 < 4 > 2"},
        {"<p>x</p>", "<p>x</p>"},
        {"<color=red>x</color>", "<color=red>x"},  // a bad value keeps the tag as text
        {"<size=-3>x", "<size=-3>x"},
        {"<b>unclosed", "unclosed"},
        {"</b>stray", "stray"},
        {"<noparse><b></noparse>", "<b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.markup), c.shown) << c.markup;
}

TEST(RichText, EscapedTextShowsLiterallyWhateverItHolds) {
    for (const std::string text : {"<b>Anna</b>", "a</noparse><i>b", "<size=99>", "x <noparse>"}) {
        const auto spans = ParseRichText(EscapeRichText(text), 10, {});
        std::string shown;
        for (const TextSpan& s : spans) {
            EXPECT_FALSE(s.style.bold || s.style.italic) << text;
            EXPECT_FLOAT_EQ(s.fontSize, 10) << text;
            shown += s.text;
        }
        EXPECT_EQ(shown, text);
    }
}

TEST_F(GuiFixture, LabelWrapsAtItsWidthAndReportsPreferredSizes) {
    Label& label = Box("Label", nullptr, {0, 0}, {40, 10}).AddComponent<Label>();
    label.SetFontSize(10);
    label.SetText("aaaa bbbb cccc");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 70);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 37.5f);  // three lines at width 40
    EXPECT_EQ(label.GetPreferredValues(100), (Vector2{70, 12.5f}));
    label.SetWordWrap(false);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 12.5f);

    // Sized to its preferred width it stays on one line.
    label.SetWordWrap(true);
    label.Transform().SetSizeDelta({label.PreferredWidth(), 10});
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 12.5f);
    EXPECT_EQ(label.DisplayedText(), "aaaa bbbb cccc");
}

TEST_F(GuiFixture, AHugeTextIsCutForDisplayAtACharacter) {
    Text& text = Box("Huge", nullptr, {0, 0}, {200, 20}).AddComponent<Text>();
    // "é" is two bytes: the limit falls inside one.
    std::string huge = "a";
    while (huge.size() < 64 * 1024) huge += "\u00e9";
    text.SetText(huge);
    EXPECT_EQ(text.GetText(), huge.substr(0, Text::MAX_TEXT_BYTES - 1) + "\u2026");
    text.SetText("kort");
    EXPECT_EQ(text.GetText(), "kort");
}

TEST_F(GuiFixture, MarkupIsShownLiterallyInPlainTextAndWithRichTextOff) {
    Text& text = Box("Plain", nullptr, {0, 0}, {200, 20}).AddComponent<Text>();
    text.SetText("<b>x</b>");
    Label& label = Box("Rich", nullptr, {0, 50}, {200, 20}).AddComponent<Label>();
    label.SetText("<b>x</b>");
    EXPECT_EQ(text.DisplayedText(), "<b>x</b>");
    EXPECT_EQ(label.DisplayedText(), "x");
    label.SetRichText(false);
    EXPECT_EQ(label.DisplayedText(), "<b>x</b>");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), text.PreferredWidth());
}

TEST_F(GuiFixture, TextCommandsCarryAlignmentScaleAndRunColours) {
    // 100 x 50 units at (10, 20): on the 2x canvas 200 x 100 pixels, whose
    // top edge is at 800 - (20 + 50) * 2 = 660 pixels from the top.
    Label& label = Box("Label", nullptr, {10, 20}, {100, 50}).AddComponent<Label>();
    label.SetFontSize(10);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor({0, 0, 1, 0.5f});
    label.SetText("ab<color=#ff0000>cd</color>");
    const DrawList list = Gui().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& first = std::get<TextCommand>(list.commands[0]);
    const auto& second = std::get<TextCommand>(list.commands[1]);
    // The line is 20 units wide and 12.5 tall: centred at x 10 + 40 = 50 and
    // y 18.75 below the top; the baseline 10 units further down.
    EXPECT_FLOAT_EQ(first.origin.x, 100);
    EXPECT_FLOAT_EQ(first.lineTop, 660 + 37.5f);
    EXPECT_FLOAT_EQ(first.origin.y, 660 + 37.5f + 20);
    EXPECT_FLOAT_EQ(first.fontSize, 20);
    EXPECT_FLOAT_EQ(first.width, 20);
    EXPECT_EQ(first.color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(second.text, "cd");
    EXPECT_FLOAT_EQ(second.origin.x, 120);
    EXPECT_EQ(second.color, (Color{1, 0, 0, 0.5f}));
}
