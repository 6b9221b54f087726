#pragma once

#include <array>
#include <optional>
#include <string>

namespace screens {

// The pupil's settings, kept in the preference store beside the name and
// the results, each under a key of its own. A missing or unreadable value
// reads as the default, and is never rewritten until the pupil changes it.
struct Settings {
    static constexpr const char* TEXT_SIZE_KEY = "TextSize";          // "100" ... "200"
    static constexpr const char* AUTO_CONTINUE_KEY = "AutoContinue";  // "aan" / "uit"
    static constexpr const char* READ_ALOUD_KEY = "ReadAloud";        // "aan" / "uit"
    static constexpr const char* DARK_THEME_KEY = "DarkTheme";        // "aan" / "uit"; none: system

    // A tap on the text size goes to the next of these, round to the first.
    static constexpr std::array<int, 4> TEXT_SIZES{100, 125, 150, 200};

    static int TextSizePercent();
    static int NextTextSize(int percent);
    static void SetTextSizePercent(int percent);
    // Default on: a right answer moves on by itself after a short while.
    static bool AutoContinue();
    static void SetAutoContinue(bool on);
    // Default off.
    static bool ReadAloud();
    static void SetReadAloud(bool on);
    // None: follow the system's (or browser's) preference.
    static std::optional<bool> DarkTheme();
    static void SetDarkTheme(bool on);

    // The buttons' texts: "Tekstgrootte: 125%", "Automatisch verder: aan", ...
    static std::string TextSizeLabel(int percent);
    static std::string OnOffLabel(const char* name, bool on);
};

}  // namespace screens
