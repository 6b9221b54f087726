#pragma once

#include <string>

namespace host::sdl {

// Whether the system asks apps for light text on dark. In the browser:
// prefers-color-scheme. On the desktop SDL has no such query, so this reads
// what GTK programs follow: GTK_THEME where set (dark for its ":dark"
// variant), else gtk-application-prefer-dark-theme in the user's GTK 3 or 4 settings.ini
// (under XDG_CONFIG_HOME, else ~/.config). Anything else: light.
bool SystemPrefersDark();

// The page's device pixel ratio (the browser's zoom times the screen's
// density); 1 outside the browser.
float PagePixelRatio();

// The desktop rule on given inputs (empty: not set), for tests.
bool GtkPrefersDark(const std::string& gtkTheme, const std::string& settingsIni);

}  // namespace host::sdl
