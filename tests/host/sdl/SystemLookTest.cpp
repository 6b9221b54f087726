/*
 * Runs a table of theme names and settings texts through GtkPrefersDark and compares each answer
 * with the expected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/SystemLook.h"

namespace {

TEST(SystemLook, TheDesktopsDarkPreferenceIsReadAsGtkProgramsReadIt) {
    struct Case {
        std::string gtkTheme, settings;
        bool dark;
    };
    // A theme name that is given decides alone, by a ":dark" ending in either letter case; the
    // settings count only when it is empty. There, spaces around "=" and a carriage return are
    // tolerated, an empty value means no, the later of two entries wins, and unreadable lines are
    // skipped.
    const std::vector<Case> cases = {
        {"", "", false},
        {"Adwaita:dark", "", true},
        {"Adwaita:DARK ", "", true},
        {"Adwaita", "[Settings]\ngtk-application-prefer-dark-theme=1\n", false},
        {"Adwaita:light", "[Settings]\ngtk-application-prefer-dark-theme=1\n", false},
        {"", "[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme = true\n",
         true},
        {"", "[Settings]\ngtk-application-prefer-dark-theme=1\r\n", true},
        {"", "[Settings]\ngtk-application-prefer-dark-theme=0\n", false},
        {"", "[Settings]\ngtk-application-prefer-dark-theme=\n", false},
        {"", "gtk-application-prefer-dark-theme=1\ngtk-application-prefer-dark-theme=false\n",
         false},
        {"", "# gtk-application-prefer-dark-theme-x=1\nnonsense\n\xff\xfe=1\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::sdl::GtkPrefersDark(c.gtkTheme, c.settings), c.dark)
            << "GTK_THEME=" << c.gtkTheme << " settings:\n"
            << c.settings;
}

}  // namespace
