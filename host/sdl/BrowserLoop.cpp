#include "host/sdl/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "host/driver/LineDriver.h"
#include "host/scene/Scene.h"
#include "host/sdl/BrowserCanvas.h"
#include "host/sdl/BrowserScreenCopy.h"
#include "host/sdl/SceneRunner.h"

namespace host::sdl {

namespace {

// Everything the page's run holds, on the heap. The members are destroyed
// in reverse order: the driver, then the host (it must not outlive the scene
// it is attached to), then the session with the scene and what it reads.
struct BrowserApp {
    std::unique_ptr<SceneSession> session;
    std::unique_ptr<SdlHost> host;
    LineDriver driver;
    bool paused = false;
    bool driven = false;
    bool stopped = false;
    int backReleaseTicks = 0;  // > 0: the back key is down, released after that many ticks

    BrowserApp(std::unique_ptr<SceneSession> session, std::unique_ptr<SdlHost> host,
               ScriptDriver::Options options)
        : session(std::move(session)),
          host(std::move(host)),
          driver(this->session->GetScene(), std::move(options)) {}

    Scene& GetScene() { return session->GetScene(); }
};

// The page's one run, made by RunInBrowser once main has built it, and kept
// until the page goes (the runtime never exits: EXIT_RUNTIME=0). The browser
// calls in through C functions that carry no context, so this is where they
// find it.
std::unique_ptr<BrowserApp> app;

EM_JS(void, HostPageWakeAfter, (int ms), {
    if (Module.hostWakeAfter) Module.hostWakeAfter(ms);
});

EM_JS(void, HostPageFirstFrame, (), {
    if (Module.hostFirstFrame) Module.hostFirstFrame();
});

EM_JS(void, HostPageStopped, (int code), {
    if (Module.hostStopped) Module.hostStopped(code);
});

// The canvas is laid out by the page (it fills the viewport); the window is
// its size in device pixels, so the app draws sharp on dense screens.
void FitCanvas() {
    if (const auto pixels = CanvasPixels()) app->host->Resize(pixels->first, pixels->second);
}

void PushKey(SDL_Keycode key, SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = code;
    event.key.windowID = 0;
    SDL_PushEvent(&event);
}

void Stop(int code) {
    if (app->stopped) return;
    app->stopped = true;
    emscripten_cancel_main_loop();
    app->GetScene().Quit();
    HostPageStopped(code);
}

void Pause(std::optional<double> wakeInSeconds) {
    emscripten_pause_main_loop();
    app->paused = true;
    if (wakeInSeconds) HostPageWakeAfter(int(std::ceil(std::max(0.0, *wakeInSeconds) * 1000.0)));
}

void Tick() {
    if (app->stopped) return;
    FitCanvas();
    if (app->driven && app->backReleaseTicks == 0) {
        SDL_PumpEvents();
        if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            Pause(std::nullopt);
            return;
        }
    }
    const std::size_t framesBefore = app->host->FramesDrawn();
    if (!app->host->Step(0.0)) {
        Stop(0);
        return;
    }
    if (framesBefore == 0 && app->host->FramesDrawn() > 0) HostPageFirstFrame();
    if (app->backReleaseTicks > 0 && --app->backReleaseTicks == 0)
        PushKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, false);
    if (app->backReleaseTicks > 0) return;
    if (app->driven) {
        Pause(std::nullopt);
        return;
    }
    Scene& scene = app->GetScene();
    const bool idle = !scene.NeedsAnotherFrame() && !app->host->Input()->AnyKeyHeld();
    if (!idle) return;
    // Settled: the screen reader's copy follows what is shown.
    PublishScreenCopy(scene);
    const std::optional<double> wait = app->host->SecondsUntilNextFrame();
    if (wait && *wait <= 0) return;
    Pause(wait);
}

EM_JS(void, HostPageTextInput, (int on, int x, int y, int width, int height), {
    if (Module.hostTextInput) Module.hostTextInput(!!on, x, y, width, height);
});

EM_JS(void, HostPageAskBeforeLeaving, (int on), {
    if (Module.hostAskBeforeLeaving) Module.hostAskBeforeLeaving(!!on);
});

void Wake() {
    if (app == nullptr || app->stopped || !app->paused) return;
    app->paused = false;
    emscripten_resume_main_loop();
}

}  // namespace

void ShowPageTextInput(bool on, const SDL_Rect& area) {
    HostPageTextInput(on ? 1 : 0, area.x, area.y, area.w, area.h);
}

void AskBeforeLeavingPage(bool on) {
    HostPageAskBeforeLeaving(on ? 1 : 0);
}

void RunInBrowser(std::unique_ptr<SceneSession> session, std::unique_ptr<SdlHost> host,
                  ScriptDriver::Options driver) {
    app = std::make_unique<BrowserApp>(std::move(session), std::move(host), std::move(driver));
    // 0 frames a second: paced by the browser's animation frames. No
    // simulated infinite loop: the caller returns, and nothing of the run
    // lives on its stack.
    emscripten_set_main_loop(Tick, 0, false);
}

}  // namespace host::sdl

using host::sdl::app;

extern "C" {

EMSCRIPTEN_KEEPALIVE void host_wake() {
    host::sdl::Wake();
}

// One driver command; the text it printed, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* host_driver_run(const char* line) {
    static std::string printed;
    if (app == nullptr) {
        printed = "error: the app has not started\n";
        return printed.c_str();
    }
    // Commands that only look leave the app on the real clock, so a test can
    // read the screen while the pupil's time runs; the first one that runs
    // frames hands the clock to the driver, as under --script.
    const bool looks = host::ScriptDriver::OnlyLooks(line);
    if (!looks) app->driven = true;
    printed = app->driver.Run(line);
    if (const auto code = app->driver.ExitCode())
        host::sdl::Stop(*code);
    else if (!looks)
        host::sdl::PublishScreenCopy(app->GetScene());
    return printed.c_str();
}

// The driver's exit code once it has stopped, else -1.
EMSCRIPTEN_KEEPALIVE int host_driver_exit_code() {
    return app != nullptr ? app->driver.ExitCode().value_or(-1) : -1;
}

// Text typed into the page's hidden input element (a phone's keyboard), as
// SDL's own text events, a whole code point each.
EMSCRIPTEN_KEEPALIVE void host_text(const char* utf8) {
    const std::string_view text(utf8);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        if (n < sizeof event.text.text) {
            text.copy(event.text.text, n, i);
            SDL_PushEvent(&event);
        }
        i += n;
    }
    host::sdl::Wake();
}

// The page's copy of button `id` was activated (a screen reader's press):
// a tap where the drawn button takes one.
EMSCRIPTEN_KEEPALIVE void host_activate(int id) {
    if (app == nullptr) return;
    const auto point = host::sdl::ScreenCopyTap(app->GetScene(), id);
    if (!point) return;
    app->GetScene().Input().PointerDown(*point);
    app->GetScene().Input().PointerUp(*point);
    host::sdl::Wake();
}

// A key the page saw that SDL does not get by itself: 0 back (the browser's
// back button), 1 backspace and 2 enter (a phone keyboard's).
EMSCRIPTEN_KEEPALIVE void host_key(int which) {
    if (app == nullptr) return;
    if (which == 0) {
        if (app->backReleaseTicks > 0) return;
        host::sdl::PushKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, true);
        // Held for one frame, as a tap of the key would be.
        app->backReleaseTicks = 2;
    } else {
        const bool enter = which == 2;
        const SDL_Keycode key = enter ? SDLK_RETURN : SDLK_BACKSPACE;
        const SDL_Scancode code = enter ? SDL_SCANCODE_RETURN : SDL_SCANCODE_BACKSPACE;
        host::sdl::PushKey(key, code, true);
        host::sdl::PushKey(key, code, false);
    }
    host::sdl::Wake();
}

}  // extern "C"

#endif
