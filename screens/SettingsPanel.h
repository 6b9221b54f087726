#pragma once

// Scene wiring (object name "SettingsPanel", below the SettingsController's
// object): set the four buttons; each shows its setting in its first label.

#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "screens/Panel.h"

namespace screens {

// The settings: text size, moving on by itself, reading aloud, dark theme.
class SettingsPanel : public Panel {
    HOST_COMPONENT(SettingsPanel)

public:
    SettingsPanel() = default;

    host::Ref<host::Button> textSizeButton;
    host::Ref<host::Button> autoContinueButton;
    host::Ref<host::Button> readAloudButton;
    host::Ref<host::Button> darkThemeButton;

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
