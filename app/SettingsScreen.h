#pragma once

#include "app/UiBuilder.h"
#include "screens/SettingsController.h"
#include "screens/SettingsPanel.h"

namespace app {

struct SettingsScreen {
    screens::SettingsController* controller = nullptr;  // on an object that stays active
    screens::SettingsPanel* panel = nullptr;
};

// The settings: one card-wide button per setting, each showing its value,
// in a scroll view.
SettingsScreen BuildSettingsScreen(UiBuilder& ui, host::Object& parent);

}  // namespace app
