#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "host/core/Log.h"
#include "host/gui/Hyphenation.h"
#include "host/gui/PatternHyphenator.h"
#include "host/gui/RichText.h"
#include "host/gui/Text.h"
#include "host/gui/TextLayout.h"
#include "tests/support/TempFolder.h"

using namespace host;

namespace {

using Lines = std::vector<std::string>;

Lines LineTexts(const TextLayout& layout) {
    Lines lines;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextRun& run : line.runs) s += run.text;
        lines.push_back(s);
    }
    return lines;
}

const Hyphenator& Patterns(const std::string& language) {
    static const Hyphenation hyphenation;
    const Hyphenator* found = hyphenation.For(language);
    if (found == nullptr) throw std::runtime_error("no hyphenation patterns for " + language);
    return *found;
}

}  // namespace

// Debian's hyphen-* patterns, at font size 10 in the fixed-width metrics
// (5 units a character): the narrow widths of a phone's answer buttons.
TEST(Hyphenation, LongWordsBreakAtTheirLanguagesPointsWithAHyphen) {
    struct Case {
        std::string language;
        std::string text;
        float wrap;
        Lines lines;
    };
    const Case cases[] = {
        {"nl", "Maatschappijwetenschappen", 60, {"Maatschap-", "pijweten-", "schappen"}},
        {"nl", "Maatschappijwetenschappen", 100, {"Maatschappijweten-", "schappen"}},
        // The line a long word starts on takes what fits of it.
        {"nl", "De Maatschappijwetenschappen", 60, {"De Maat-", "schappijwe-", "tenschappen"}},
        {"nl", "ontwikkelingssamenwerking", 75, {"ontwikkelings-", "samenwerking"}},
        {"nl", "Geschiedenisonderwijs", 65, {"Geschiedenis-", "onderwijs"}},
        // A hyphen of its own: the break after it adds none.
        {"nl", "Noord-Hollandse", 40, {"Noord-", "Holland-", "se"}},
        // Punctuation stays with its word; ISO 8859-1 patterns take "ö".
        {"nl", "(vakantiehuisjes),", 50, {"(vakantie-", "huisjes),"}},
        {"nl", "Coördinatie", 35, {"Coördi-", "natie"}},
        // A UTF-8 file (French) counts its points in characters.
        {"fr", "développement", 40, {"dévelop-", "pement"}},
        {"en", "photosynthesis", 45, {"photosyn-", "thesis"}},
    };
    FixedWidthMetrics metrics;
    for (const Case& c : cases) {
        const TextLayout layout = LayOutText(ParseRichText(c.text, 10, {}, false), metrics, c.wrap,
                                             1, 10, &Patterns(c.language));
        EXPECT_EQ(LineTexts(layout), c.lines) << c.language << " \"" << c.text << '"';
        EXPECT_FALSE(layout.brokeInsideWord) << c.text;
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.wrap) << c.text;
    }
}

TEST(Hyphenation, APieceNoLineHoldsBreaksBetweenLettersAndSaysSo) {
    FixedWidthMetrics metrics;
    // "schap" alone is 25 units: it breaks inside.
    const TextLayout layout =
        LayOutText(ParseRichText("schappen", 10, {}, false), metrics, 20, 1, 10, &Patterns("nl"));
    EXPECT_EQ(LineTexts(layout), (Lines{"scha", "ppen"}));
    EXPECT_TRUE(layout.brokeInsideWord);
    // A word that fits its line is never hyphenated.
    const TextLayout fits = LayOutText(ParseRichText("een wetenschapper", 10, {}, false), metrics,
                                       70, 1, 10, &Patterns("nl"));
    EXPECT_EQ(LineTexts(fits), (Lines{"een", "wetenschapper"}));
}

TEST(Hyphenation, PatternFilesThatCannotServeAreWarnedAboutAndSkipped) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "hyph_xx.dic", "UTF-8\n");
    LogCapture log;
    const Hyphenation hyphenation(folder.path.string());
    EXPECT_EQ(hyphenation.For("nl"), nullptr);
    EXPECT_EQ(hyphenation.For("nl"), nullptr);
    EXPECT_EQ(hyphenation.For("../hyphen/hyph_nl"), nullptr);
    EXPECT_EQ(hyphenation.For(""), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << "one warning for the missing file";
    // A file without patterns hyphenates nothing.
    const Hyphenator* empty = hyphenation.For("xx");
    ASSERT_NE(empty, nullptr);
    std::vector<std::size_t> points;
    empty->HyphenationPoints("maatschappij", points);
    EXPECT_TRUE(points.empty());
}

TEST_F(GuiFixture, ALabelHyphenatesInItsLanguageAndShrinksAWordThatStillDoesNotFit) {
    auto hyphenation = std::make_shared<Hyphenation>();
    Gui().SetHyphenation(hyphenation, "nl");
    Text& text = Box("Word", nullptr, {0, 0}, {60, 40}).AddComponent<Text>();
    text.SetFontSize(10);
    text.SetText("Maatschappijwetenschappen");
    EXPECT_EQ(LineTexts(text.CurrentLayout()), (Lines{"Maatschap-", "pijweten-", "schappen"}));
    // In English the same letters break elsewhere.
    text.SetLanguage("en");
    EXPECT_NE(LineTexts(text.CurrentLayout()), (Lines{"Maatschap-", "pijweten-", "schappen"}));
    EXPECT_FALSE(text.CurrentLayout().brokeInsideWord);

    // "schappen" has no point in its first 13 letters' worth of room.
    text.SetLanguage("nl");
    text.Transform().SetSizeDelta({28, 40});
    const TextLayout& shrunk = text.CurrentLayout();
    EXPECT_FALSE(shrunk.brokeInsideWord);
    ASSERT_FALSE(shrunk.lines.empty());
    EXPECT_LT(shrunk.lines[0].runs[0].fontSize, 10);
    EXPECT_GE(shrunk.lines[0].runs[0].fontSize, 10 * Text::MIN_WORD_FIT_SCALE - 0.01f);
    for (const TextLine& line : shrunk.lines) {
        EXPECT_LE(line.width, 28.01f);
        const std::string& last = line.runs.back().text;
        if (&line != &shrunk.lines.back()) {
            EXPECT_EQ(last.back(), '-');
        }
    }
    EXPECT_FLOAT_EQ(text.PreferredHeight(), shrunk.height);

    // Where even the smallest size cuts a piece, the label keeps its size.
    text.Transform().SetSizeDelta({12, 40});
    EXPECT_TRUE(text.CurrentLayout().brokeInsideWord);
    EXPECT_FLOAT_EQ(text.CurrentLayout().lines[0].runs[0].fontSize, 10);
}
