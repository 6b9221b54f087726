#include "app/AppRunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/DemoScene.h"
#include "app/Display.h"
#include "app/Identity.h"
#include "app/MainScene.h"
#include "app/Style.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"
#include "host/sdl/SceneRunner.h"
#include "screens/AppCalendar.h"

namespace app {

namespace {

bool DisplayAvailable(const Options& options) {
    if (options.headless) return true;
    if (const auto reason = MissingDisplayReason()) {
        std::cerr << "quiz-app: cannot open a window: " << *reason
                  << "; run with --headless to use the app without one.\n";
        return false;
    }
    return true;
}

// After a script's last command the run is over: its quit step has run and
// every stored change was already made durable when it was made. Tearing the
// scene, the tables, fonts and SDL down would only cost time, so the process
// ends here, output flushed. Sanitizer builds go the long way, so that leak
// checks still see everything freed.
#if defined(__SANITIZE_ADDRESS__)
#define QUIZ_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIZ_LEAK_CHECKED 1
#endif
#endif
void LeaveAtOnce(int code, std::ostream& out) {
#ifdef QUIZ_LEAK_CHECKED
    (void)code;
    (void)out;
#else
    out.flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::_exit(code);
#endif
}

}  // namespace

int RunDemo(const Options& options, std::ostream& out) {
    if (!DisplayAvailable(options)) return 1;
    host::sdl::RunOptions run;
    run.host.title = "Engine demo";
    run.host.fontVariable = Identity().fontVariable;
    run.host.headless = options.headless;
    run.script = options.script;
    if (options.screenshotDir) run.screenshotFolder = *options.screenshotDir;
    struct DemoSession final : host::sdl::SceneSession {
        host::Scene scene;
        host::Scene& GetScene() override { return scene; }
    };
    auto demo = std::make_unique<DemoSession>();
    BuildDemoScene(demo->scene);
    std::unique_ptr<host::sdl::SceneSession> session = std::move(demo);
    return host::sdl::RunScene(session, run, out);
}

int RunApp(std::unique_ptr<AppSession> session, const std::string& title, std::ostream& out) {
    const Options& options = session->options;
    if (!DisplayAvailable(options)) return 1;
    host::sdl::RunOptions run;
    run.host.title = title;
    run.host.fontVariable = Identity().fontVariable;
    run.host.width = options.width;
    run.host.height = options.height;
    run.host.referenceWidth = style::REFERENCE_WIDTH;
    run.host.referenceHeight = style::REFERENCE_HEIGHT;
    run.host.minHeightScale = style::MIN_SCALE;
    run.host.minWidth = MIN_WIDTH;
    run.host.minHeight = MIN_HEIGHT;
    run.host.headless = options.headless;
    run.host.clearColor = style::BACKGROUND.value;
    run.script = options.script;
    if (options.screenshotDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options.screenshotDir, ec);
        if (ec)
            host::Log::Error("Cannot make the screenshot folder " +
                             options.screenshotDir->string() + ": " + ec.message());
        run.screenshotFolder = *options.screenshotDir;
    }
    run.panelNames = [](host::Scene& scene) { return VisiblePanelNames(scene); };
    run.preferences = session->store.get();

    host::Scene& scene = session->scene;
    // Laid out for the window's first size already, so that a script's first
    // tap lands where the first drawn frame shows its target.
    scene.SetScreenSize({float(run.host.width), float(run.host.height)});
    // Before the screens, which read the date as they are first filled.
    scene.CreateObject("Calendar").AddComponent<screens::AppCalendar>().fixedToday = options.today;
    BuildMainScene(scene, session->database);
    // The app's first frame: every component starts (the login screen passes
    // on when a name is stored) before the platform or a script takes over,
    // so the first command already sees the first interactive screen.
    scene.RunFrame();
    const bool script = options.script.has_value();
    std::unique_ptr<host::sdl::SceneSession> running = std::move(session);
    const int code = host::sdl::RunScene(running, run, out);
    if (script) LeaveAtOnce(code, out);
    return code;
}

}  // namespace app
