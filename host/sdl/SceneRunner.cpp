#include "host/sdl/SceneRunner.h"

#include <ostream>

#include "host/core/Log.h"
#include "host/scene/Scene.h"

namespace host::sdl {

ScriptDriver::ScreenshotHook MakeScreenshotHook(SdlHost& host) {
    return [&host](const std::filesystem::path& file, std::string& error) {
        LogCapture capture;
        if (host.SaveScreenshot(file)) return true;
        const auto errors = capture.Messages(LogLevel::Error);
        error = errors.empty() ? "could not write " + file.string() : errors.back();
        return false;
    };
}

int RunScene(Scene& scene, const RunOptions& options, std::ostream& out) {
    std::unique_ptr<SdlHost> host = SdlHost::Create(options.host);
    if (!host) {
        Log::Error("The display could not be opened; try --headless.");
        return 1;
    }
    host->Attach(scene);
    int code = 0;
    if (options.script) {
        ScriptDriver::Options driver;
        driver.panelNames = options.panelNames;
        driver.screenshot = MakeScreenshotHook(*host);
        driver.screenshotFolder = options.screenshotFolder;
        driver.preferences = options.preferences;
        code = ScriptDriver::RunFile(scene, *options.script, out, std::move(driver));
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
