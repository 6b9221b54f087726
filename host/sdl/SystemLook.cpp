/*
 * Answers two questions about the surroundings: whether dark colours are preferred and how dense
 * the page's pixels are. In the browser both come from inline JavaScript. Elsewhere the ratio is
 * fixed, and the theme answer is gathered from environment variables and a settings file, then
 * decided by a parser that touches neither. Nothing is cached, so a later call sees a changed
 * setting.
 */
#include "host/sdl/SystemLook.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace host::sdl {

namespace {

// The result points into the caller's characters, so those must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

#ifndef __EMSCRIPTEN__
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The first GTK settings file there is, read whole (a few lines; a huge or
// unreadable one counts as none).
std::string GtkSettings() {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = Env("HOME");
        if (home.empty()) return {};
        config = home + "/.config";
    }
    // The first file that opens decides: a GTK 4 file without the key still hides the GTK 3 one.
    for (const char* folder : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"}) {
        std::ifstream file(config + folder);
        if (!file) continue;
        std::string text(64 * 1024, '\0');
        file.read(text.data(), std::streamsize(text.size()));
        // A short file ends the read early; cutting to gcount drops the unused zero bytes.
        text.resize(std::size_t(file.gcount()));
        return text;
    }
    return {};
}
#endif

}  // namespace

bool GtkPrefersDark(const std::string& gtkTheme, const std::string& settingsIni) {
    // GTK_THEME=Name[:variant] overrides the settings, variant and all.
    if (!gtkTheme.empty()) {
        // "Adwaita:Dark" gives dark; plain "Adwaita" gives light without consulting the settings.
        const auto colon = gtkTheme.rfind(':');
        return colon != std::string::npos &&
               Lower(Trim(std::string_view(gtkTheme).substr(colon + 1))) == "dark";
    }
    std::istringstream lines(settingsIni);
    std::string line;
    bool found = false, dark = false;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view view(line);
        if (Trim(view.substr(0, equals)) != "gtk-application-prefer-dark-theme") continue;
        const std::string value = Lower(Trim(view.substr(equals + 1)));
        found = true;
        // A repeated key overrides the earlier one: "1" followed by "false" ends as light.
        dark = value == "1" || value == "true";
    }
    return found && dark;
}

float PagePixelRatio() {
#ifdef __EMSCRIPTEN__
    const double ratio = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    // A NaN fails both comparisons and so also becomes 1.
    return ratio > 0 && ratio < 64 ? float(ratio) : 1.0f;
#else
    return 1;
#endif
}

bool SystemPrefersDark() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
               return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches
                          ? 1
                          : 0;
           }) != 0;
#else
    // Both arguments are evaluated first, so the file is read even when GTK_THEME decides.
    return GtkPrefersDark(Env("GTK_THEME"), GtkSettings());
#endif
}

}  // namespace host::sdl
