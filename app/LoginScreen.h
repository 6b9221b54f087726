#pragma once

#include "app/UiBuilder.h"
#include "screens/LoginController.h"
#include "screens/LoginPanel.h"

namespace app {

struct LoginScreen {
    screens::LoginPanel* panel = nullptr;
    screens::LoginController* controller = nullptr;
    screens::PanelNavigationButton* startButton = nullptr;  // its target is set by the scene
};

// The name step: a greeting, the name field and "Start". The controller sits
// on the panel's own object, so the field takes the focus whenever the
// screen is shown.
LoginScreen BuildLoginScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
