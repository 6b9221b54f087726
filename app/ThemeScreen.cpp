/*
 * Builds the object trees of the theme list and of the row of theme dots. Both follow one pattern:
 * a single prototype child is made and wired to its item component, then switched off, and a
 * ThemeLister goes on the object that holds it. The full screen is a holder with the controller,
 * and inside it a panel with an intro line, the scrolling tiles and a settings button.
 */
#include "app/ThemeScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "host/gui/LayoutElement.h"
#include "screens/ThemeDot.h"
#include "screens/ThemeItem.h"
#include "ui/FlowLayoutGroup.h"

namespace app {

namespace {

// Kept free below the settings button and again above it, so the list's bottom inset counts it
// twice.
constexpr float SETTINGS_GAP = 12;

}  // namespace

screens::ThemeLister& AddThemeTiles(UiBuilder& ui, host::Object& list) {
    // A long name wraps and makes its tile taller.
    host::Object& tile = ui.GrowingRow(list, "ThemeTile", style::TILE_HEIGHT);
    ui.AddTile(tile, style::CARD);
    auto& item = tile.AddComponent<screens::ThemeItem>();
    item.button = &tile.AddComponent<host::Button>();

    item.nameOn = std::uint8_t(ui::Role::Card);
    // The side paddings clear the two shapes placed by hand below. The badge ends at 20 +
    // BADGE_SIZE, 20 short of the name; the chevron reaches 34 + 14 = 48 in from the right, 8
    // short of the 56. Change them together.
    item.nameText = &ui.RowLabel(tile, {40 + style::BADGE_SIZE, 56, 14, 14}, style::TILE_TEXT_SIZE,
                                 style::INK, true);
    // Unlike the badge and the chevron, this child stays in the tile's column, below the name.
    item.masteredText = &ui.AddText(tile.CreateChild("Mastered"), "", style::SMALL_SIZE,
                                    style::MUTED_INK, host::TextAnchor::MiddleLeft, false);
    item.masteredText->GetObject().SetActive(false);

    host::Object& badge = ui.Box(tile, "Badge", {style::BADGE_SIZE, style::BADGE_SIZE});
    UiBuilder::KeepOutOfLayout(badge);
    badge.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    badge.Transform().SetAnchoredPosition({20 + style::BADGE_SIZE / 2, 0});
    item.image = &ui.AddShape(badge, ui.GetSprites().circle, style::ACCENT);

    host::Object& chevron = ui.Box(tile, "Chevron", {28, 28});
    UiBuilder::KeepOutOfLayout(chevron);
    chevron.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    chevron.Transform().SetAnchoredPosition({-34, 0});
    ui.AddShape(chevron, ui.GetSprites().arrow, style::MUTED_INK);
    tile.SetActive(false);
    return list.AddComponent<screens::ThemeLister>();
}

screens::ThemeLister& AddThemeDots(UiBuilder& ui, host::Object& column) {
    host::Object& row = column.CreateChild("ThemeDots");
    auto& layout = row.AddComponent<ui::FlowLayoutGroup>();
    layout.cellSize = style::DOT_SIZE;
    layout.minCellSize = style::MIN_DOT_SIZE;
    layout.spacing = 12;
    layout.childAlignment = host::TextAnchor::UpperCenter;

    host::Object& dotObject = row.CreateChild("ThemeDot");
    dotObject.Transform().SetSizeDelta({style::DOT_SIZE, style::DOT_SIZE});
    auto& dot = dotObject.AddComponent<screens::ThemeDot>();
    dot.dot = &ui.AddShape(ui.Fill(dotObject, "Filled"), ui.GetSprites().circle, style::ACCENT);
    dot.ring = &ui.AddShape(ui.Fill(dotObject, "Ring"), ui.GetSprites().ring, style::ACCENT);
    dotObject.SetActive(false);
    return row.AddComponent<screens::ThemeLister>();
}

ThemeScreen BuildThemeScreen(UiBuilder& ui, host::Object& parent) {
    ThemeScreen screen;
    host::Object& holder = ui.Fill(parent, "Themes");
    // One level above the panel, so switching the panel's object off leaves this one active.
    screen.controller = &holder.AddComponent<screens::ThemeController>();

    host::Object& object = ui.Fill(holder, "ThemePanel");
    screen.panel = &object.AddComponent<screens::ThemePanel>();
    ui.AddText(ui.Band(object, "Intro", 20, 44, style::MARGIN), "Waar wil je mee oefenen?",
               style::BODY_SIZE, style::MUTED_INK)
        .SetMaxTextScale(style::BOXED_TEXT_MAX_SCALE);
    // The intro band ends at 20 + 44 = 64, so the top inset of 72 leaves 8 free.
    host::Object& list =
        ui.ScrollTiles(object, "ThemeList", {style::MARGIN, style::MARGIN, 8, style::MARGIN}, 72,
                       style::FOOTER_BUTTON_HEIGHT + 2 * SETTINGS_GAP);
    // The cue needs the view that carries the ScrollRect; ScrollTiles returns the content, one
    // level below it.
    ui.AddScrollCue(*list.Parent(), 8);
    screen.panel->lister = &AddThemeTiles(ui, list);
    // Below the list, above the footer (and after the tiles in reading order).
    host::Object& settings =
        ui.Band(object, "SettingsButton", 0, style::FOOTER_BUTTON_HEIGHT, style::MARGIN);
    // Band hangs its child from the top, so anchors, pivot and both offsets are replaced to hold
    // the button to the bottom edge.
    settings.Transform().SetAnchors({0, 0}, {1, 0});
    settings.Transform().SetPivot({0.5f, 0});
    settings.Transform().SetOffsetMin({style::MARGIN, SETTINGS_GAP});
    settings.Transform().SetOffsetMax({-style::MARGIN, SETTINGS_GAP + style::FOOTER_BUTTON_HEIGHT});
    screen.settingsButton = &ui.AddButton(settings, "Instellingen", style::CARD, style::ACCENT_TEXT,
                                          style::BUTTON_TEXT_SIZE);
    PreparePanel(object, *screen.panel);
    return screen;
}

}  // namespace app
