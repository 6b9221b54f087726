#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/driver/ScriptDriver.h"
#include "host/sdl/SdlHost.h"

namespace host::sdl {

struct RunOptions {
    HostOptions host;  // title, size, headless, fonts, canvas reference size
    // A driver script to run ("-" for standard input); none: interactive.
    std::optional<std::string> script;
    std::filesystem::path screenshotFolder;
    // Passed on to the driver (see ScriptDriver::Options).
    std::function<std::vector<std::string>(Scene&)> panelNames;
    const PreferenceStore* preferences = nullptr;
};

// The screenshot hook the scripted driver takes, drawn by this host.
ScriptDriver::ScreenshotHook MakeScreenshotHook(SdlHost& host);

// Runs a built scene the way the executable does and returns its exit code:
// - with a script: the scripted driver on a virtual clock (headless or in
//   the window), screenshots through this host;
// - headless without a script: one frame, then the quit step;
// - otherwise the window with on-demand frames until it is closed, then the
//   quit step.
// Exit code 1 (logged) when the platform cannot start.
int RunScene(Scene& scene, const RunOptions& options, std::ostream& out);

}  // namespace host::sdl
