#include "app/ThemeScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "host/gui/LayoutElement.h"
#include "screens/ThemeDot.h"
#include "screens/ThemeItem.h"

namespace app {

screens::ThemeLister& AddThemeTiles(UiBuilder& ui, host::Object& list) {
    host::Object& tile = ui.Row(list, "ThemeTile", style::TILE_HEIGHT);
    ui.AddTile(tile, style::CARD);
    auto& item = tile.AddComponent<screens::ThemeItem>();
    item.button = &tile.AddComponent<host::Button>();

    host::Object& badge = ui.Box(tile, "Badge", {style::BADGE_SIZE, style::BADGE_SIZE});
    badge.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    badge.Transform().SetAnchoredPosition({20 + style::BADGE_SIZE / 2, 0});
    item.image = &ui.AddShape(badge, ui.GetSprites().circle, style::ACCENT);

    item.nameText = &ui.Label(tile, "Name", "", style::TILE_TEXT_SIZE, style::INK,
                              host::TextAnchor::MiddleLeft, true);
    item.nameText->Transform().SetOffsetMin({40 + style::BADGE_SIZE, 0});
    item.nameText->Transform().SetOffsetMax({-56, 0});

    host::Object& chevron = ui.Box(tile, "Chevron", {28, 28});
    chevron.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    chevron.Transform().SetAnchoredPosition({-34, 0});
    ui.AddShape(chevron, ui.GetSprites().arrow, style::MUTED_INK);
    tile.SetActive(false);
    return list.AddComponent<screens::ThemeLister>();
}

screens::ThemeLister& AddThemeDots(UiBuilder& ui, host::Object& parent, float top) {
    host::Object& row = ui.Band(parent, "ThemeDots", top, style::DOT_SIZE);
    auto& layout = row.AddComponent<host::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = host::TextAnchor::MiddleCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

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
    screen.controller = &holder.AddComponent<screens::ThemeController>();

    host::Object& object = ui.Fill(holder, "ThemePanel");
    screen.panel = &object.AddComponent<screens::ThemePanel>();
    ui.AddText(ui.Band(object, "Intro", 20, 44, style::MARGIN), "Waar wil je mee oefenen?",
               style::BODY_SIZE, style::MUTED_INK);
    host::Object& list = ui.ScrollColumn(object, "ThemeList", style::SPACING,
                                         {style::MARGIN, style::MARGIN, 8, style::MARGIN}, 72, 0);
    screen.panel->lister = &AddThemeTiles(ui, list);
    PreparePanel(object, *screen.panel);
    return screen;
}

}  // namespace app
