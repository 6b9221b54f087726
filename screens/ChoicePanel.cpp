/*
 * Asks one question at a time: ShowChoice stores the callback and shows the dialog, and a click
 * runs Choose, which hides it and then calls back. Clicks are subscribed from OnEnable to
 * OnDisable, while the callback stays until replaced or dismissed.
 */
#include "screens/ChoicePanel.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "screens/ColorChildren.h"

namespace screens {

void ChoicePanel::ShowChoice(const std::string& choice, ChosenCallback chosenCallback) {
    // Without a label the request is dropped before anything is stored, so the new callback is
    // never called.
    if (!choiceText) {
        host::Log::Error(ToString() + ": no text label for the question");
        return;
    }
    choiceText->SetText(choice);
    callback = std::move(chosenCallback);
    SetVisible(true, false);
}

void ChoicePanel::Dismiss() {
    callback = nullptr;
    if (visible) SetVisible(false, false);
}

void ChoicePanel::ColorChildren(const content::ThemeEntry& theme) {
    ColorThemeColorers(GetObject(), theme, true);
}

void ChoicePanel::OnEnable() {
    Panel::OnEnable();
    if (!yesButton || !noButton) {
        host::Log::Error(ToString() + ": the yes and no buttons must both be set");
        return;
    }
    clicks += yesButton->OnClick.Subscribe(this, &ChoicePanel::HandleYesClicked);
    clicks += noButton->OnClick.Subscribe(this, &ChoicePanel::HandleNoClicked);
}

void ChoicePanel::OnDisable() {
    Panel::OnDisable();
    clicks.Clear();
}

void ChoicePanel::Choose(bool choice) {
    host::Log::Info(ToString() + " Choose " + (choice ? "True" : "False"));
    // Hiding comes first; done after the callback, it would hide a follow-up question the callback
    // had just shown.
    SetVisible(false, false);
    // A copy: the callback may show the dialog again with another one.
    if (ChosenCallback chosen = callback) chosen(choice);
}

void ChoicePanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(yesButton, noButton, choiceText);
}

}  // namespace screens
