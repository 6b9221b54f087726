/*
 * Builds a modal yes-or-no card out of plain rectangles and hands back the panel component with
 * its text and two buttons filled in. The question starts empty, and no click handler is attached
 * here, so whoever opens the dialog supplies both. The scene keeps the objects; the returned
 * reference only points into it.
 */
#include "app/ChoiceDialog.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "screens/DynamicColorer.h"

namespace app {

screens::ChoicePanel& BuildChoiceDialog(UiBuilder& ui, host::Object& parent) {
    host::Object& object = ui.Fill(parent, "ChoicePanel");
    auto& dialog = object.AddComponent<screens::ChoicePanel>();
    auto& dim = object.AddComponent<host::Image>();
    dim.SetColor(style::DIM);

    host::Object& card = ui.Box(object, "Card", {492, 360});
    ui.AddTile(card, style::CARD);
    host::Object& textObject = ui.Band(card, "Question", 28, 200, 28);
    dialog.choiceText =
        &ui.AddText(textObject, "", style::BODY_SIZE, style::INK, host::TextAnchor::MiddleCenter);

    // Counted down from the card's top. The 360 must stay equal to the card's height above, or the
    // 28 units left under the buttons change.
    const float buttonTop = 360 - 28 - style::BUTTON_HEIGHT;
    host::Object& no = ui.Band(card, "NoButton", buttonTop, style::BUTTON_HEIGHT);
    // Each button takes one half of the card: 492 / 2 = 246, less 28 outside and 8 at the middle,
    // is 210 wide.
    no.Transform().SetAnchors({0, 1}, {0.5f, 1});
    no.Transform().SetOffsetMin({28, -buttonTop - style::BUTTON_HEIGHT});
    no.Transform().SetOffsetMax({-8, -buttonTop});
    // Staying is the safe answer, so "Nee" is the primary button, in the
    // colour of the quiz's theme; "Ja" (stop, or clear everything) is grey.
    dialog.noButton =
        &ui.AddButton(no, "Nee", style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    auto& colorer = no.AddComponent<screens::DynamicColorer>();
    colorer.graphic = no.GetComponent<host::Image>();

    host::Object& yes = ui.Band(card, "YesButton", buttonTop, style::BUTTON_HEIGHT);
    yes.Transform().SetAnchors({0.5f, 1}, {1, 1});
    yes.Transform().SetOffsetMin({8, -buttonTop - style::BUTTON_HEIGHT});
    yes.Transform().SetOffsetMax({-28, -buttonTop});
    dialog.yesButton =
        &ui.AddButton(yes, "Ja", style::DIVIDER, style::INK, style::BUTTON_TEXT_SIZE);

    PreparePanel(object, dialog);
    return dialog;
}

}  // namespace app
