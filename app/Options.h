#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "quiz/Day.h"

namespace app {

// The smallest and largest screens the app lays out for.
inline constexpr int MIN_WIDTH = 320;
inline constexpr int MIN_HEIGHT = 480;
inline constexpr int MAX_SIDE = 8192;

// The command line of quiz-app.
struct Options {
    std::string edition = "norda";  // folder under assets/
    bool editionGiven = false;
    std::optional<std::filesystem::path> resources;  // any folder in the resources layout
    std::optional<std::filesystem::path> dataDir;    // where stored results go
    std::optional<std::uint64_t> seed;
    bool headless = false;              // no window: an off-screen surface on a virtual clock
    std::optional<std::string> script;  // driver script file, "-" for stdin
    std::optional<std::filesystem::path> screenshotDir;  // relative screenshot files go here
    // The window's or the headless screen's size in pixels.
    int width = 540;
    int height = 960;
    bool check = false;    // run the content check instead of the app
    bool summary = false;  // print what the edition loaded instead of running the app
    bool demo = false;     // the engine's own demo scene instead of the app
    bool help = false;
    // The app's date for practice scheduling; the device's local date when absent.
    std::optional<quiz::Day> today;
};

// The options, or nothing with `error` saying what is wrong. Accepts
// "--name value" and "--name=value".
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

std::string Usage();

}  // namespace app
