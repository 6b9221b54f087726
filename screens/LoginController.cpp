/*
 * Stores the name while it is typed and presses the continue button for the pupil: in Start when a
 * name is already stored, and later on Enter. Both routes call the button's HandleClicked, so
 * neither does anything without a button.
 */
#include "screens/LoginController.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"
#include "screens/Utils.h"
#include "storage/PlayerName.h"

namespace screens {

std::string LoginController::GetPlayerName() {
    return storage::GetPlayerName();
}

void LoginController::SetPlayerName(std::string playerName) {
    storage::SetPlayerName(playerName);
}

void LoginController::Awake() {
    PanelController::Awake();
    if (!inputField) {
        host::Log::Error(ToString() + ": no input field for the name");
        return;
    }
    nameChanged += inputField->OnValueChanged.Subscribe(this, &LoginController::SetPlayerName);
}

void LoginController::Start() {
    PanelController::Start();
    const std::string name = GetPlayerName();
    // A stored name of blanks only counts as no name, so the screen stays for the pupil to type
    // one.
    if (Utils::IsBlank(name)) return;
    host::Log::Info("Continue as " + name);
    if (!continueButton) {
        host::Log::Error(ToString() + ": no continue button to pass on with");
        return;
    }
    continueButton->HandleClicked();
}

void LoginController::OnEnable() {
    PanelController::OnEnable();
    if (inputField) inputField->Select();
}

void LoginController::Update() {
    PanelController::Update();
    if (!GetScene().Input().WentDown(host::Key::Enter)) return;
    // An Enter that pressed the focused button was that button's.
    if (host::GuiSystem::Of(GetScene()).Keyboard().Took(host::Key::Enter)) return;
    const LoginPanel* panel = GetPanel();
    // Enter is ignored while the login panel is not visible, so the key cannot press this button
    // from another screen.
    if (panel == nullptr || !panel->visible || !continueButton) return;
    continueButton->HandleClicked();
}

void LoginController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    visit(continueButton, inputField);
}

}  // namespace screens
