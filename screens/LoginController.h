#pragma once

#include <string>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/InputField.h"
#include "screens/LoginPanel.h"
#include "screens/PanelController.h"
#include "screens/PanelNavigationButton.h"

namespace screens {

// Takes the pupil's name: every edit of the field stores the whole text at
// once. When a non-blank name is stored, the login screen passes on by
// itself before its first frame, as a click on the continue button would.
class LoginController : public PanelController<LoginPanel> {
    HOST_COMPONENT(LoginController)

public:
    LoginController() = default;

    host::Ref<PanelNavigationButton> continueButton;
    host::Ref<host::InputField> inputField;

    // The stored name, or the empty text.
    static std::string GetPlayerName();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Enter on the login screen acts as its continue button ("Start").
    void Update() override;

private:
    void SetPlayerName(std::string playerName);
    host::Subscriptions nameChanged;
};

}  // namespace screens
