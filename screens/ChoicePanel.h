#pragma once

#include <functional>
#include <string>

#include "content/ThemeEntry.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/TextGraphic.h"
#include "screens/Panel.h"

namespace screens {

// A yes-or-no question on top of the current panel. It shows and hides
// itself; the PanelsController is not involved, so the active panel stays.
// The buttons answer only while the dialog's object is active.
class ChoicePanel : public Panel {
    HOST_COMPONENT(ChoicePanel)

public:
    using ChosenCallback = std::function<void(bool choice)>;

    ChoicePanel() = default;

    host::Ref<host::Button> yesButton;
    host::Ref<host::Button> noButton;
    host::Ref<host::TextGraphic> choiceText;
    // Kept after a choice: a second click during the hide animation calls it again.
    ChosenCallback callback;

    void ShowChoice(const std::string& choice, ChosenCallback chosenCallback);
    // Takes the question back unanswered: hides the dialog and forgets its
    // callback, so no late click answers it.
    void Dismiss();
    // Every ThemeColor colourer of the dialog, hidden ones included.
    void ColorChildren(const content::ThemeEntry& theme);

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleYesClicked() { Choose(true); }
    void HandleNoClicked() { Choose(false); }
    void Choose(bool choice);

    host::Subscriptions clicks;  // while enabled
};

}  // namespace screens
