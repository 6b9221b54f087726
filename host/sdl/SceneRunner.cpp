/*
 * Opens the display for a session's scene and runs it in one of four ways: handed to the browser,
 * by a script file, for a single headless frame, or in the normal window loop. Outside the browser
 * hand-over the host is attached before the run and detached after it, and the session stays with
 * the caller.
 */
#include "host/sdl/SceneRunner.h"

#include <ostream>

#include "host/core/Log.h"
#include "host/scene/Scene.h"

#ifdef __EMSCRIPTEN__
#include "host/sdl/BrowserLoop.h"
#endif

namespace host::sdl {

ScriptDriver::ScreenshotHook MakeScreenshotHook(SdlHost& host) {
    // The hook keeps a reference, so the host must outlive it. The capture starts before the save,
    // so the last error logged meanwhile can serve as the message.
    return [&host](const std::filesystem::path& file, std::string& error) {
        LogCapture capture;
        if (host.SaveScreenshot(file)) return true;
        const auto errors = capture.Messages(LogLevel::Error);
        error = errors.empty() ? "could not write " + file.string() : errors.back();
        return false;
    };
}

namespace {

ScriptDriver::Options DriverOptions(const RunOptions& options, SdlHost& host) {
    ScriptDriver::Options driver;
    driver.panelNames = options.panelNames;
    driver.screenshot = MakeScreenshotHook(host);
    driver.screenshotFolder = options.screenshotFolder;
    driver.preferences = options.preferences;
    return driver;
}

}  // namespace

int RunScene(std::unique_ptr<SceneSession>& session, const RunOptions& options, std::ostream& out) {
    Scene& scene = session->GetScene();
    std::unique_ptr<SdlHost> host = SdlHost::Create(options.host);
    if (!host) {
        Log::Error("The display could not be opened; try --headless.");
        return 1;
    }
    host->Attach(scene);
#ifdef __EMSCRIPTEN__
    // The page drives the loop and the driver (window.quizDriver) instead of a
    // script file, from the browser's own callbacks once main has returned.
    if (!options.host.headless) {
        // Built while host is still set. The moves pass on only the pointers, so the hook's
        // reference to the host stays valid.
        ScriptDriver::Options driver = DriverOptions(options, *host);
        RunInBrowser(std::move(session), std::move(host), std::move(driver));
        return 0;
    }
#endif
    int code = 0;
    if (options.script) {
        code = ScriptDriver::RunFile(scene, *options.script, out, DriverOptions(options, *host));
    } else if (options.host.headless) {
        host->RunFrame(Scene::FIXED_STEP);
        scene.Quit();
    } else {
        host->Run();
        scene.Quit();
    }
    host->Detach();
    return code;
}

}  // namespace host::sdl
