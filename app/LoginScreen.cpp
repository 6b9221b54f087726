/*
 * Builds the login panel as a scrolling column that holds one card with a greeting, a name field
 * and a start button. The controller is given the field and the button here, while the button's
 * target is left to the caller. The panel is returned inactive, as plain pointers to objects that
 * belong to the scene.
 */
#include "app/LoginScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "host/gui/InputField.h"
#include "ui/TopPaddingFit.h"

namespace app {

namespace {

// Serves both as the column's starting top padding and as the largest value `fit` may give it, so
// the two must stay equal.
constexpr float CARD_TOP = 120;

host::InputField& BuildNameField(UiBuilder& ui, host::Object& parent, float top) {
    host::Object& object = ui.Band(parent, "NameField", top, style::FIELD_HEIGHT, style::MARGIN);
    ui.AddTile(object, style::FIELD);
    auto& field = object.AddComponent<host::InputField>();
    field.characterLimit = 30;
    field.colors.normal = host::Color::White();
    host::Object& textObject = ui.Fill(object, "Text", 20, 0, 20, 0);
    host::Text& text = ui.AddText(textObject, "", style::TILE_TEXT_SIZE, style::INK);
    text.SetWordWrap(false);
    field.textComponent = &text;
    host::Object& hintObject = ui.Fill(object, "Placeholder", 20, 0, 20, 0);
    host::Text& hint =
        ui.AddText(hintObject, "Typ hier je naam", style::TILE_TEXT_SIZE, style::PLACEHOLDER);
    hint.SetStyle({false, true});
    hint.SetWordWrap(false);
    field.placeholder = &hint;
    // A thin frame so the field reads as a field on the light card.
    host::Object& frame = ui.Fill(object, "Underline", 16, style::FIELD_HEIGHT - 4, 16, 0);
    // Raycasts pass through the strip, so a tap on it still lands on the field.
    ui.AddTile(frame, style::ACCENT).SetRaycastTarget(false);
    return field;
}

}  // namespace

LoginScreen BuildLoginScreen(UiBuilder& ui, host::Object& parent) {
    LoginScreen screen;
    host::Object& object = ui.Fill(parent, "LoginPanel");
    screen.panel = &object.AddComponent<screens::LoginPanel>();

    // The card scrolls on a screen too short for it, after first moving up.
    host::Object& column = ui.ScrollColumn(object, "Scroll", 0,
                                           {style::MARGIN, style::MARGIN, CARD_TOP, style::MARGIN});
    auto& fit = column.AddComponent<ui::TopPaddingFit>();
    fit.viewport = &column.Parent()->Transform();
    fit.minTop = 12;
    fit.maxTop = CARD_TOP;
    ui.AddScrollCue(*column.Parent(), 8);
    // The bands have to fit in these 470 units: the greeting takes 40 to 90, the explanation 100
    // to 180, the field starts at 200 and the button at 320.
    host::Object& card = ui.Row(column, "Card", 470);
    ui.AddTile(card, style::CARD).SetRaycastTarget(false);
    ui.AddText(ui.Band(card, "Welcome", 40, 50, style::MARGIN), "Welkom!", style::TITLE_SIZE,
               style::INK, host::TextAnchor::MiddleCenter, true);
    ui.AddText(ui.Band(card, "Explanation", 100, 80, style::MARGIN),
               "Oefen voor je toetsen. Hoe heet je?", style::BODY_SIZE, style::MUTED_INK,
               host::TextAnchor::MiddleCenter);
    host::InputField& field = BuildNameField(ui, card, 200);

    host::Object& start = ui.Band(card, "StartButton", 320, style::BUTTON_HEIGHT, style::MARGIN);
    ui.AddButton(start, "Start", style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    screen.startButton = &start.AddComponent<screens::PanelNavigationButton>();

    screen.controller = &object.AddComponent<screens::LoginController>();
    screen.controller->inputField = &field;
    screen.controller->continueButton = screen.startButton;
    // Switches the object off, so the screen stays hidden until its panel is opened.
    PreparePanel(object, *screen.panel);
    return screen;
}

}  // namespace app
