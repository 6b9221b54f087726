/*
 * Builds the settings as a scrolling column of four buttons, with the controller on an outer
 * object and the panel on a child of it.
 */
#include "app/SettingsScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"

namespace app {

namespace {

// A button as tall as its wrapped text (large text sizes wrap it).
host::Button& SettingButton(UiBuilder& ui, host::Object& list, const std::string& name) {
    host::Object& row = ui.GrowingRow(list, name, style::TILE_HEIGHT);
    // The row's tile is what a tap lands on, so its raycast target is not switched off as it is on
    // the review cards.
    ui.AddTile(row, style::CARD);
    auto& button = row.AddComponent<host::Button>();
    ui.RowLabel(row, {24, 24, 14, 14}, style::TILE_TEXT_SIZE, style::INK, true);
    return button;
}

}  // namespace

SettingsScreen BuildSettingsScreen(UiBuilder& ui, host::Object& parent) {
    SettingsScreen screen;
    host::Object& holder = ui.Fill(parent, "Settings");
    screen.controller = &holder.AddComponent<screens::SettingsController>();

    // A child of the holder, so that deactivating the panel leaves the controller's object active;
    // swapping the two would stop the controller along with the panel.
    host::Object& object = ui.Fill(holder, "SettingsPanel");
    screen.panel = &object.AddComponent<screens::SettingsPanel>();
    host::Object& list = ui.ScrollColumn(object, "SettingsList", style::SPACING,
                                         {style::MARGIN, style::MARGIN, 20, style::MARGIN}, 0, 0);
    ui.AddScrollCue(*list.Parent(), 8);
    screen.panel->textSizeButton = &SettingButton(ui, list, "TextSize");
    screen.panel->autoContinueButton = &SettingButton(ui, list, "AutoContinue");
    screen.panel->readAloudButton = &SettingButton(ui, list, "ReadAloud");
    screen.panel->darkThemeButton = &SettingButton(ui, list, "DarkTheme");
    PreparePanel(object, *screen.panel);
    return screen;
}

}  // namespace app
