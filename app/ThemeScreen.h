#pragma once

#include "app/UiBuilder.h"
#include "host/gui/Button.h"
#include "screens/ThemeController.h"
#include "screens/ThemeLister.h"
#include "screens/ThemePanel.h"

namespace app {

struct ThemeScreen {
    screens::ThemeController* controller = nullptr;  // on an object that stays active
    screens::ThemePanel* panel = nullptr;
    host::Button* settingsButton = nullptr;  // "Instellingen"
};

// The theme list: one white card per theme with its colour badge and name
// in the theme's colour, in a scroll view.
ThemeScreen BuildThemeScreen(UiBuilder& ui, host::Object& parent);

// The prototype of a theme tile, as the first child of `list`; the lister
// goes on `list`.
screens::ThemeLister& AddThemeTiles(UiBuilder& ui, host::Object& list);
// A row of theme dots, the open theme as a ring, the others filled, as a
// row of `column` (a vertical layout group): the dots shrink to the width,
// then wrap to more rows.
screens::ThemeLister& AddThemeDots(UiBuilder& ui, host::Object& column);

}  // namespace app
