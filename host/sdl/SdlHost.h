#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/Color.h"
#include "host/core/Event.h"
#include "host/gui/Texture.h"
#include "host/scene/FrameClock.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/FramePacer.h"
#include "host/sdl/InputMapper.h"
#include "host/sdl/ScreenMetrics.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlSession.h"
#include "host/sdl/TtfFontMetrics.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace host {
class Scene;
}

namespace host::sdl {

struct HostOptions {
    std::string title;
    int width = 540;  // portrait by default
    int height = 960;
    // No window: an off-screen surface drawn by the software renderer, with
    // SDL's dummy video driver.
    bool headless = false;
    // The window opens within the display's usable area (scaled down, aspect
    // kept) and cannot be made smaller than this; 0: no minimum.
    int minWidth = 0;
    int minHeight = 0;
    // Ask for the software renderer even with a window.
    bool software = false;
    // Font files; none: the file named by `fontVariable` when that is set,
    // else DejaVu Sans.
    std::optional<FontFiles> fonts;
    std::string fontVariable;
    // Root canvases are scaled so that a reference-sized canvas fits the
    // screen (the smaller of the two ratios); 0 leaves scale factors alone.
    // The height ratio counts as at least `minHeightScale`, so a short,
    // wide screen gets a taller canvas rather than type too small to read.
    float referenceWidth = 540;
    float referenceHeight = 960;
    float minHeightScale = 0;
    Color clearColor = Color::Black();
};

// Whether an OpenGL renderer name (GL_RENDERER) is a software rasteriser.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// The platform under a scene (keep the scene alive longer than its host, or
// Detach first): a resizable window (or an off-screen surface
// when headless), its renderer, fonts, input and the frame loop.
//
// Frames are drawn on demand: Run waits for the next event or timer while
// the scene needs no frame (nothing animates, changes or waits for the end
// of a frame) and no key is held, so a still screen costs no CPU. While
// frames run, app time follows the wall clock in steps of at most
// RealClock::MAX_STEP; across an idle wait it jumps the whole wait at once,
// since nothing moved meanwhile, so timed continuations still come due on
// time. Animated frames come at most once a display period (FramePacer),
// whatever the renderer's vertical sync does; without a GPU the window draws
// with SDL's software renderer rather than a software OpenGL.
class SdlHost {
public:
    // How often events are polled while idle with a video driver SDL cannot
    // sleep on (dummy, Android's).
    static constexpr int POLL_MS = 8;

    // nullptr when SDL, the window or the renderer cannot start (logged).
    static std::unique_ptr<SdlHost> Create(const HostOptions& options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Plugs the scene in: drawing, font metrics, the picture decoder, screen
    // size and density, canvas scale, input, and text input while a field
    // has focus.
    void Attach(Scene& scene);
    void Detach();

    // The window loop, until the window is closed (or RequestQuit). Does not
    // run the scene's quit step: the caller does.
    void Run();
    // One pass of the loop: takes events, waiting at most `maxWait` seconds
    // when the scene is idle (none: until an event), and runs a frame when
    // one is needed. False once quitting.
    bool Step(std::optional<double> maxWait = std::nullopt);
    // Wall-clock seconds until the scene's next timed continuation is due
    // (0: a frame is needed now), none while it waits only for input.
    std::optional<double> SecondsUntilNextFrame() const;
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // One frame of `deltaSeconds` with everything the loop does around it
    // (screen size, canvas scale, present).
    void RunFrame(double deltaSeconds);
    void RunFrames(int count, double deltaSeconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) RunFrame(deltaSeconds);
    }
    // Sets the window's size in pixels (the browser's canvas follows its
    // page layout this way); nothing when headless.
    void Resize(int width, int height);
    // Feeds one SDL event as the loop would.
    void HandleEvent(const SDL_Event& event);

    // The last frame's pixels; PNG screenshots of it (for the driver's
    // screenshot command: call between frames).
    std::shared_ptr<const Texture> Capture();
    bool SaveScreenshot(const std::filesystem::path& file);

    ScreenMetrics Screen() const;
    float CanvasScale() const { return canvasScale; }
    bool TextInputActive() const { return textInputActive; }
    bool IsHeadless() const { return window == nullptr; }
    bool IsSoftware() const { return software; }
    // The SDL renderer's and video driver's names, for logs and benchmarks.
    std::string RendererName() const;
    std::string VideoDriver() const;
    std::size_t FramesDrawn() const { return framesDrawn; }
    // What OpenGL drew on when an OpenGL renderer was made (kept or, for a
    // software rasteriser, given up); empty otherwise.
    const std::string& OpenGlRenderer() const { return glRenderer; }
    const FramePacer& Pacer() const { return pacer; }

    InputMapper* Input() { return mapper.get(); }
    SdlRenderer& Renderer() { return *renderer; }
    const std::shared_ptr<FontLibrary>& Fonts() const { return fonts; }
    const std::shared_ptr<const TtfFontMetrics>& Metrics() const { return metrics; }

private:
    explicit SdlHost(const HostOptions& options);
    bool Open();
    void ApplyScreen();
    void UpdateTextInput();
    // Hands what the input method is composing to the focused field.
    void ShowComposition();
    void Present();
    // The window's display's refresh rate; 0 when unknown.
    double DisplayRate() const;
    // What OpenGL draws on (GL_RENDERER) when the renderer is an OpenGL one.
    std::string OpenGlRendererName() const;
    // Waits for one event (none: for ever); false when the time ran out.
    bool WaitForEvent(SDL_Event& event, std::optional<double> seconds);

    HostOptions options;
    std::unique_ptr<SdlSession> session;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the frame drawn on: headless, and in the browser
    SDL_Renderer* sdlRenderer = nullptr;
    bool software = false;
    std::string glRenderer;
    FramePacer pacer{0, false};
    bool blockingWait = false;
    std::shared_ptr<FontLibrary> fonts;
    std::shared_ptr<const TtfFontMetrics> metrics;
    std::shared_ptr<SdlRenderer> renderer;

    Scene* scene = nullptr;
    std::unique_ptr<InputMapper> mapper;
    EventToken focusToken;
    EventToken inputToken;
    EventToken renderToken;
    float canvasScale = 1;
    float firstPixelRatio = 0;  // the page's, at the first frame (the browser)
    bool textInputActive = false;
    bool pageAsksBeforeLeaving = false;  // the browser's leave prompt is on
    bool quitRequested = false;
    bool lastFrameIdle = true;
    RealClock clock;
    std::size_t framesDrawn = 0;
};

}  // namespace host::sdl
