/*
 * Holds the app's colours to contrast ratios. The first test goes through a table of ink and
 * background pairs and their least ratio; the second checks that ReadableInkOn picks the better of
 * two inks for a coloured background. Both measure with ContrastRatio, whose own scale is pinned
 * at the end by black on white.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Style.h"
#include "screens/ReadableInk.h"

namespace {

using screens::ContrastRatio;
namespace style = app::style;

// The least ratios that WCAG level AA asks for normal and for large text.
constexpr float BODY = 4.5f;   // body text
constexpr float LARGE = 3.0f;  // large or bold headline text

// Every pairing of the app's own text colour and the colour it stands on.
TEST(StyleContrast, OurTextColoursReadOnTheirBackgrounds) {
    struct Pair {
        std::string where;
        host::Color ink, background;
        float least;
    };
    const std::vector<Pair> pairs = {
        {"ink on the background", style::INK, style::BACKGROUND, BODY},
        {"ink on a card", style::INK, style::CARD, BODY},
        {"muted ink on the background", style::MUTED_INK, style::BACKGROUND, BODY},
        {"muted ink on a card", style::MUTED_INK, style::CARD, BODY},
        {"button text on the accent", style::ACCENT_INK, style::ACCENT, BODY},
        {"header text", style::ACCENT_INK, style::HEADER, BODY},
        {"ink on a grey button (Nee, Opnieuw)", style::INK, style::DIVIDER, BODY},
        {"the field's placeholder", style::PLACEHOLDER, style::FIELD, BODY},
        {"the right answer on a review card", style::RIGHT_ANSWER_INK, style::CARD, BODY},
        {"the review's right mark", style::ACCENT_INK, style::RIGHT_MARK, BODY},
        {"the review's wrong mark", style::ACCENT_INK, style::WRONG_MARK, BODY},
        {"the right answer under the field (bold)", style::RIGHT_ANSWER_INK, style::BACKGROUND,
         LARGE},
    };
    // The pair's description is printed on failure, so it has to say where the colours meet.
    for (const Pair& p : pairs) EXPECT_GE(ContrastRatio(p.ink, p.background), p.least) << p.where;
}

TEST(StyleContrast, ScoreInkIsTheBetterOfWhiteAndNearBlack) {
    // The result colours: red, orange, "#46802a", grey.
    struct Case {
        host::Color background;
        bool white;
    };
    // Red and mid grey lie close to the turning point: their relative luminances are about 0.213
    // and 0.214, yet red takes white and grey takes the dark ink. A small change to DARK_INK can
    // flip either one.
    const std::vector<Case> cases = {
        {{1, 0, 0, 1}, true},
        {{1, 117.5f / 255, 2.0f / 255, 1}, false},
        {{70.0f / 255, 128.0f / 255, 42.0f / 255, 1}, true},
        {{0.5f, 0.5f, 0.5f, 1}, false},
        {{1, 1, 0.6f, 1}, false},
        {{0.1f, 0.1f, 0.4f, 1}, true},
    };
    for (const Case& c : cases) {
        const host::Color ink = screens::ReadableInkOn(c.background);
        EXPECT_EQ(ink.r == 1 && ink.g == 1 && ink.b == 1, c.white)
            << c.background.r << " " << c.background.g << " " << c.background.b;
        const host::Color other = c.white ? screens::DARK_INK : screens::LIGHT_INK;
        // Measures the chosen ink against the rejected one, so the table's expectation has to
        // agree with the ratio itself.
        EXPECT_GE(ContrastRatio(ink, c.background), ContrastRatio(other, c.background));
    }
    // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(host::Color{0, 0, 0, 1}, host::Color{1, 1, 1, 1}), 21.0f, 1e-3f);
}

}  // namespace
