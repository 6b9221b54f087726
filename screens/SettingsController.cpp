/*
 * Connects the settings buttons to the stored settings. A tap stores the changed value first and
 * then calls Refresh, which reads the settings back from the store, so labels, text scale and
 * theme follow what was stored. Update compares what the callbacks say now with what was last put
 * in force or shown, and calls Refresh only on a difference.
 */
#include "screens/SettingsController.h"

#include "host/gui/GuiSystem.h"
#include "host/gui/TextGraphic.h"
#include "screens/Settings.h"

namespace screens {

namespace {

void ShowOn(host::Button* button, const std::string& text) {
    if (button == nullptr) return;
    if (auto* label = button->GetComponentInChildren<host::TextGraphic>(true)) label->SetText(text);
}

}  // namespace

void SettingsController::Awake() {
    PanelController::Awake();
    SettingsPanel* panel = GetPanel();
    if (panel == nullptr) return;
    const auto bind = [&](host::Button* button, void (SettingsController::*handler)()) {
        if (button == nullptr) return;
        // The handler tests its reference to the controller first, so a click that comes after the
        // controller is gone does nothing.
        clicks += button->OnClick.Subscribe([self = host::Ref<SettingsController>(this), handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(panel->textSizeButton.Get(), &SettingsController::HandleTextSizeClicked);
    bind(panel->autoContinueButton.Get(), &SettingsController::HandleAutoContinueClicked);
    bind(panel->readAloudButton.Get(), &SettingsController::HandleReadAloudClicked);
    bind(panel->darkThemeButton.Get(), &SettingsController::HandleDarkThemeClicked);
}

void SettingsController::Start() {
    PanelController::Start();
    Refresh();
}

void SettingsController::Update() {
    PanelController::Update();
    // The system's preference came (the platform is attached after the
    // scene starts) or changed, and no stored choice overrides it.
    if (applyDarkTheme && appliedDark != DarkThemeOn()) Refresh();
    SettingsPanel* panel = GetPanel();
    // A hidden panel needs no check: the first Update after it is shown compares again.
    if (panel == nullptr || !panel->visible || !panel->readAloudButton) return;
    const bool can = canReadAloud && canReadAloud();
    if (panel->readAloudButton->GetObject().ActiveSelf() != can) Refresh();
}

bool SettingsController::DarkThemeOn() const {
    // A stored "uit" is a choice too: it gives false here even when the system prefers dark.
    if (const auto stored = Settings::DarkTheme()) return *stored;
    return systemPrefersDark && systemPrefersDark();
}

void SettingsController::Refresh() {
    const int size = Settings::TextSizePercent();
    host::GuiSystem::Of(GetScene()).SetTextScale(float(size) / 100.0f);
    const bool dark = DarkThemeOn();
    appliedDark = dark;
    if (applyDarkTheme) applyDarkTheme(dark);
    SettingsPanel* panel = GetPanel();
    // Text size and theme have been handled by now, so they do not depend on a panel.
    if (panel == nullptr) return;
    ShowOn(panel->textSizeButton.Get(), Settings::TextSizeLabel(size));
    ShowOn(panel->autoContinueButton.Get(),
           Settings::OnOffLabel("Automatisch verder", Settings::AutoContinue()));
    ShowOn(panel->readAloudButton.Get(), Settings::OnOffLabel("Voorlezen", Settings::ReadAloud()));
    ShowOn(panel->darkThemeButton.Get(), Settings::OnOffLabel("Donker thema", dark));
    // A setting that would change nothing here is not offered.
    if (panel->readAloudButton)
        panel->readAloudButton->GetObject().SetActive(canReadAloud && canReadAloud());
    if (panel->darkThemeButton) panel->darkThemeButton->GetObject().SetActive(bool(applyDarkTheme));
}

void SettingsController::HandleTextSizeClicked() {
    // With 125 stored this stores 150, and with 200 stored it stores 100.
    Settings::SetTextSizePercent(Settings::NextTextSize(Settings::TextSizePercent()));
    Refresh();
}

void SettingsController::HandleAutoContinueClicked() {
    Settings::SetAutoContinue(!Settings::AutoContinue());
    Refresh();
}

void SettingsController::HandleReadAloudClicked() {
    Settings::SetReadAloud(!Settings::ReadAloud());
    Refresh();
}

void SettingsController::HandleDarkThemeClicked() {
    // Turns round what is in force, not what is stored: with nothing stored and a dark system, the
    // first tap stores "uit", and from then on the system's preference no longer counts.
    Settings::SetDarkTheme(!DarkThemeOn());
    Refresh();
}

}  // namespace screens
