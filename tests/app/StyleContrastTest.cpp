/*
 * Measures the contrast between text colours and what they stand on, in the light and the dark
 * look. Colours are kept as palette colours and become real ones only through In with the palette
 * of a look, so each pairing is resolved once per look. The first test covers the app's fixed
 * pairings, the second the theme colours that ui::ReadableOn adjusts, and the third the choice
 * between white and dark ink on result colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Style.h"
#include "host/gui/Selectable.h"
#include "screens/OpenQuestionHandler.h"
#include "screens/ReadableInk.h"
#include "ui/Looks.h"

namespace {

using screens::ContrastRatio;
namespace style = app::style;

constexpr float BODY = 4.5f;   // body text
constexpr float LARGE = 3.0f;  // large or bold headline text
// Stands for a card as a selectable draws it disabled.
constexpr host::PaletteColor LOCKED = host::Color{0.5f, 0.25f, 0.125f, 0};

// Every pairing of the app's own text colour and the colour it stands on,
// in the light and the dark look.
TEST(StyleContrast, OurTextColoursReadOnTheirBackgroundsInBothLooks) {
    // A pairing that must reach the ratio `least` in both looks. `where` appears in the failure
    // message, so it should say where on the screen the pairing is found.
    struct Pair {
        std::string where;
        host::PaletteColor ink, background;
        float least;
    };
    // A new text colour, or an old one on a new background, is checked only once it has a row
    // here.
    const std::vector<Pair> pairs = {
        {"ink on the background", style::INK, style::BACKGROUND, BODY},
        {"ink on a card", style::INK, style::CARD, BODY},
        {"muted ink on the background", style::MUTED_INK, style::BACKGROUND, BODY},
        {"muted ink on a card", style::MUTED_INK, style::CARD, BODY},
        {"button text on the accent", style::ACCENT_INK, style::ACCENT, BODY},
        {"accent text on a card (Instellingen)", style::ACCENT_TEXT, style::CARD, BODY},
        {"header text", style::HEADER_INK, style::HEADER, BODY},
        {"ink on a grey button (Nee, Opnieuw)", style::INK, style::DIVIDER, BODY},
        {"footer buttons on the footer", style::ACCENT_INK, style::ACCENT, BODY},
        {"the name field's placeholder", style::PLACEHOLDER, style::FIELD, BODY},
        {"the name typed in its field", style::INK, style::FIELD, BODY},
        {"the answer field's placeholder", style::PLACEHOLDER, style::CARD, BODY},
        {"a typed answer while typing", screens::OpenQuestionHandler::TYPING_COLOR, style::CARD,
         BODY},
        {"a typed answer judged right", screens::OpenQuestionHandler::RIGHT_COLOR, style::CARD,
         BODY},
        {"a typed answer judged wrong", screens::OpenQuestionHandler::WRONG_COLOR, style::CARD,
         BODY},
        {"Goed under the field", screens::OpenQuestionHandler::RIGHT_COLOR, style::BACKGROUND,
         BODY},
        {"Fout under the field", screens::OpenQuestionHandler::WRONG_COLOR, style::BACKGROUND,
         BODY},
        {"the right answer under the field", style::RIGHT_ANSWER_INK, style::BACKGROUND, BODY},
        {"the right answer on a review card", style::RIGHT_ANSWER_INK, style::CARD, BODY},
        {"a result that could not be kept", style::WRONG_INK, style::BACKGROUND, BODY},
        {"the review's right mark", style::ACCENT_INK, style::RIGHT_MARK, BODY},
        {"the review's wrong mark", style::ACCENT_INK, style::WRONG_MARK, BODY},
        // On an answer button or the field once it takes no more input.
        {"an answered option", style::INK, LOCKED, BODY},
        {"a typed answer judged right, locked", screens::OpenQuestionHandler::RIGHT_COLOR, LOCKED,
         BODY},
        {"a typed answer judged wrong, locked", screens::OpenQuestionHandler::WRONG_COLOR, LOCKED,
         BODY},
        // Not text, but what shows where the keyboard is (3:1 for such marks).
        {"the focus ring on the background", ui::ByRole(ui::Role::FocusRing), style::BACKGROUND,
         LARGE},
        {"the focus ring on a card", ui::ByRole(ui::Role::FocusRing), style::CARD, LARGE},
    };
    for (const bool dark : {false, true}) {
        const host::Palette palette = ui::PaletteOf(dark);
        for (const Pair& p : pairs) {
            host::Color background = p.background.In(&palette);
            // LOCKED is a marker, recognised by comparing values; its own colour is never
            // measured. It has to differ from every real background in the table, or that row
            // would be measured against the disabled card instead.
            if (p.background == LOCKED) {
                // A card under the disabled tint, see-through on the background.
                const host::Color tint = host::ColorBlock{}.disabled;
                const host::Color card = style::CARD.In(&palette);
                // The tint multiplies the card's channels and its alpha then says how much of the
                // result covers the background. With a card channel of 1, a tint of 0.8, an alpha
                // of 0.5 and a background of 0.9, the channel becomes 0.9 + (0.8 - 0.9) * 0.5 =
                // 0.85. The blend is done here because the contrast is wanted against the colour
                // finally seen.
                background = host::Color::Lerp(
                    style::BACKGROUND.In(&palette),
                    {card.r * tint.r, card.g * tint.g, card.b * tint.b, 1}, tint.a);
            }
            EXPECT_GE(ContrastRatio(p.ink.In(&palette), background), p.least)
                << p.where << (dark ? " (dark)" : " (light)");
        }
    }
}

// Text in a theme's colour (tile names, titles): the shipped editions'
// colours, and a few any edition could pick.
TEST(StyleContrast, ThemeColouredTextStaysReadableInBothLooks) {
    // Black and white are the two ends of the range, and the yellow is a bright colour between
    // them.
    const std::vector<std::string> colours = {"#1565c0", "#a63d1a", "#2e7d32", "#6a1b9a",
                                              "#c62828", "#00695c", "#c43e00", "#ad1457",
                                              "#0d47a1", "#000000", "#ffeb3b", "#ffffff"};
    for (const bool dark : {false, true}) {
        const host::Palette palette = ui::PaletteOf(dark);
        for (const ui::Role on : {ui::Role::Card, ui::Role::Background}) {
            // The palette is indexed by role, the same role that ReadableOn receives below, so
            // both speak of the same surface.
            const host::Color background = palette[std::size_t(on)];
            for (const std::string& hex : colours) {
                const host::Color theme = *host::Color::ParseHtml(hex);
                // ReadableOn is given no look, yet its result is resolved per palette, so one
                // theme colour may show differently in light and dark.
                const host::Color shown = ui::ReadableOn(theme, on).In(&palette);
                EXPECT_GE(ContrastRatio(shown, background), BODY)
                    << hex << " on role " << int(on) << (dark ? " (dark)" : " (light)");
                // A colour that reads already is left as the content gives it.
                if (ContrastRatio(theme, background) >= BODY) {
                    // Exact equality: even a slight shift of a colour that reads already is a
                    // failure.
                    EXPECT_EQ(shown, theme) << hex;
                }
            }
        }
    }
    const host::Palette light = ui::PaletteOf(false);
    // The loop demands an unchanged colour only where it reads already. This demands it outright,
    // so it also fails if the light card changes so much that #1565c0 has to be adjusted.
    EXPECT_EQ(ui::ReadableOn(*host::Color::ParseHtml("#1565c0"), ui::Role::Card).In(&light),
              *host::Color::ParseHtml("#1565c0"))
        << "the light look keeps the shipped colours";
}

TEST(StyleContrast, ScoreInkIsTheBetterOfWhiteAndNearBlack) {
    // The result colours: red, orange, "#46802a", grey.
    struct Case {
        host::Color background;
        bool white;
    };
    // Red and the 0.5 grey lie close to the switch. White gives about 4.00 on red and 3.98 on the
    // grey, yet white is expected on the first and the dark ink on the second, so even a small
    // change to DARK_INK can flip one of them.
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
        // White means all three channels at exactly 1; any other ink counts as the dark one.
        EXPECT_EQ(ink.r == 1 && ink.g == 1 && ink.b == 1, c.white)
            << c.background.r << " " << c.background.g << " " << c.background.b;
        const host::Color other = c.white ? screens::DARK_INK : screens::LIGHT_INK;
        // Compares the two inks with each other and not with BODY, because the better one may
        // still fall short: white on red reaches only about 4.00.
        EXPECT_GE(ContrastRatio(ink, c.background), ContrastRatio(other, c.background));
    }
    // Fixes the scale that BODY and LARGE are measured on: black against white is (1 + 0.05) / (0
    // + 0.05) = 21, the highest ratio there is.
    EXPECT_NEAR(ContrastRatio(host::Color{0, 0, 0, 1}, host::Color{1, 1, 1, 1}), 21.0f, 1e-3f);
}

}  // namespace
