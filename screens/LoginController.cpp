#include "screens/LoginController.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "storage/PlayerName.h"

namespace screens {

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
}
}  // namespace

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
    inputField->OnValueChanged.Add(this, &LoginController::SetPlayerName);
}

void LoginController::Start() {
    PanelController::Start();
    const std::string name = GetPlayerName();
    if (IsBlank(name)) return;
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

void LoginController::VisitRefs(host::RefVisitor& visit) {
    PanelController::VisitRefs(visit);
    visit(continueButton, inputField);
}

}  // namespace screens
