#pragma once

#include <functional>
#include <optional>

#include "host/core/Event.h"
#include "screens/PanelController.h"
#include "screens/SettingsPanel.h"

namespace screens {

// Shows the stored settings on the settings panel, changes one per tap and
// stores it at once, and puts them in force: the text size from the start,
// the others where they are read (Settings). On an object that stays active.
class SettingsController : public PanelController<SettingsPanel> {
    HOST_COMPONENT(SettingsController)

public:
    SettingsController() = default;

    // Put in force whenever the dark theme setting (or, unset, the
    // system's) says so; none: the app has one look only.
    std::function<void(bool dark)> applyDarkTheme;
    // The system's preference for a dark look, when the platform knows it.
    std::function<bool()> systemPrefersDark;
    // Whether anything can read aloud here; without it the setting is hidden.
    std::function<bool()> canReadAloud;

    // The dark theme as it stands: the stored choice, else the system's.
    bool DarkThemeOn() const;
    // Shows the settings on the buttons and puts the text size and the
    // theme in force.
    void Refresh();

    void HandleTextSizeClicked();
    void HandleAutoContinueClicked();
    void HandleReadAloudClicked();
    void HandleDarkThemeClicked();

protected:
    void Awake() override;
    void Start() override;
    // A voice may come later (the browser loads them after the page).
    void Update() override;

private:
    host::Subscriptions clicks;
    std::optional<bool> appliedDark;
};

}  // namespace screens
