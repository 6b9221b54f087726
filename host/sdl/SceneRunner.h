#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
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

// What one run keeps alive: its scene and everything the scene's components
// refer to (content, stores, options). Declare the scene last in an
// implementation, so it goes first and its components never outlive what
// they read.
class SceneSession {
public:
    virtual ~SceneSession() = default;
    virtual Scene& GetScene() = 0;
};

// The screenshot hook the scripted driver takes, drawn by this host.
ScriptDriver::ScreenshotHook MakeScreenshotHook(SdlHost& host);

// Runs a built scene the way the executable does and returns its exit code:
// - with a script: the scripted driver on a virtual clock (headless or in
//   the window), screenshots through this host;
// - headless without a script: one frame, then the quit step;
// - otherwise the window with on-demand frames until it is closed, then the
//   quit step.
// Exit code 1 (logged) when the platform cannot start. `session` stays the
// caller's, except in the browser's window: there the page's loop takes it
// over (`session` is empty then) and this returns 0 at once, so that main
// returns while the app runs on.
int RunScene(std::unique_ptr<SceneSession>& session, const RunOptions& options, std::ostream& out);

}  // namespace host::sdl
