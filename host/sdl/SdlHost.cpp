#include "host/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/InputField.h"
#include "host/scene/FrameClock.h"
#include "host/scene/Scene.h"
#include "host/sdl/PictureLoader.h"
#include "host/sdl/PlatformSpeech.h"
#include "host/sdl/SystemLook.h"
#include "host/sdl/WindowPlacement.h"

#ifdef __EMSCRIPTEN__
#include "host/sdl/BrowserCanvas.h"
#include "host/sdl/BrowserLoop.h"
#endif

namespace host::sdl {

std::unique_ptr<SdlHost> SdlHost::Create(const HostOptions& options) {
    std::unique_ptr<SdlHost> host(new SdlHost(options));
    if (!host->Open()) return nullptr;
    return host;
}

SdlHost::SdlHost(const HostOptions& options) : options(options) {}

bool SdlHost::Open() {
#ifdef __EMSCRIPTEN__
    // A 2D canvas: WebGL is missing on many school machines and in headless
    // browsers, and read-backs for screenshots stay exact.
    options.software = true;
#endif
    session = std::make_unique<SdlSession>(options.headless);
    if (!session->Ok()) return false;
    const int width = std::max(1, options.width), height = std::max(1, options.height);
    if (options.headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) sdlRenderer = SDL_CreateSoftwareRenderer(surface);
        if (sdlRenderer == nullptr) {
            Log::Error(std::string("Could not make the off-screen renderer: ") + SDL_GetError());
            return false;
        }
    } else {
#ifdef __EMSCRIPTEN__
        // The page sizes the canvas; the window follows it in device pixels
        // (Resize), which SDL's own resizable, high-density mode would not.
        const Uint32 flags = 0;
        const auto canvas = CanvasPixels();
        WindowBox box{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED),
                      canvas ? canvas->first : width, canvas ? canvas->second : height};
#else
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // A 960-pixel window on a 768-pixel display would open with its top
        // and bottom off the screen.
        WindowBox box{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), width, height};
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            box = PlaceWindow(width, height, {usable.x, usable.y, usable.w, usable.h},
                              options.minWidth, options.minHeight);
#endif
        window =
            SDL_CreateWindow(options.title.c_str(), box.x, box.y, box.width, box.height, flags);
        if (window == nullptr) {
            Log::Error(std::string("Could not open the window: ") + SDL_GetError());
            return false;
        }
        if (options.minWidth > 0 && options.minHeight > 0)
            SDL_SetWindowMinimumSize(window, options.minWidth, options.minHeight);
#ifdef __EMSCRIPTEN__
        surface = MakeCanvasFrame(box.width, box.height);
        if (surface != nullptr) sdlRenderer = SDL_CreateSoftwareRenderer(surface);
#else
        // Accelerated where there is a GPU; otherwise whatever the driver
        // has (the dummy driver refuses to be asked for acceleration).
        if (!options.software)
            sdlRenderer = SDL_CreateRenderer(window, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (sdlRenderer == nullptr && !options.software)
            sdlRenderer = SDL_CreateRenderer(window, -1, 0);
        // Without a GPU, OpenGL is Mesa's software rasteriser, five times
        // slower a frame than SDL's own software renderer.
        if (sdlRenderer != nullptr) {
            glRenderer = OpenGlRendererName();
            if (IsSoftwareRasterizer(glRenderer)) {
                Log::Info("OpenGL draws on " + glRenderer +
                          ", without a GPU: using SDL's software renderer instead");
                SDL_DestroyRenderer(sdlRenderer);
                sdlRenderer = nullptr;
                // SDL would otherwise show the software renderer's frames
                // through a texture on that same OpenGL.
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            }
        }
        if (sdlRenderer == nullptr)
            sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
#endif
        if (sdlRenderer == nullptr) {
            Log::Error(std::string("Could not make a renderer for the window: ") + SDL_GetError());
            return false;
        }
    }
    SDL_RendererInfo info{};
    bool vsync = false;
    if (SDL_GetRendererInfo(sdlRenderer, &info) == 0) {
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || options.headless;
        // SDL's software renderer reports vertical sync, but never waits.
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
    }
    pacer = FramePacer(DisplayRate(), vsync);
    // Drivers whose event queue SDL can sleep on; the rest are polled.
    const std::string driver = VideoDriver();
    blockingWait =
        driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
    // SDL starts with text input on; a phone would show its keyboard at once.
    SDL_StopTextInput();
    fonts = std::make_shared<FontLibrary>(
        options.fonts.value_or(FontFiles::FromEnvironment(options.fontVariable)));
    fonts->Get(14, {});  // reports a missing font now rather than at the first label
    metrics = std::make_shared<TtfFontMetrics>(fonts, 1.0f);
    renderer = std::make_shared<SdlRenderer>(sdlRenderer, fonts);
    renderer->SetClearColor(options.clearColor);
    // A surface keeps its pixels; a window's back buffer does not.
    renderer->SetTargetKeepsPixels(surface != nullptr);
    clock.Restart();
    return true;
}

SdlHost::~SdlHost() {
    Detach();
    renderer.reset();  // its textures go before the renderer that made them
    metrics.reset();
    fonts.reset();
    if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (textInputActive) SDL_StopTextInput();
}

void SdlHost::Attach(Scene& target) {
    Detach();
    scene = &target;
    mapper = std::make_unique<InputMapper>(target.Input());
    GuiSystem& gui = GuiSystem::Of(target);
    gui.SetRenderer(renderer);
    gui.SetFontMetrics(metrics);
    gui.SetPictureDecoder(&DecodePicture);
    gui.SetSystemPrefersDark(SystemPrefersDark());
    // Headless runs (tests) stay silent.
    if (!options.headless) gui.SetSpeech(MakePlatformSpeech());
    focusToken = gui.OnFocusChanged.Add([this] { UpdateTextInput(); });
    // Every frame, before layout, also for frames that others run (the
    // scripted driver): canvases made since then get their scale.
    inputToken = target.OnInput.Add([this] { ApplyScreen(); });
    // After the GUI's own render hook (it was made, and hooked in, above):
    // the window shows every frame drawn, whoever runs it.
    renderToken = target.OnRender.Add([this] { Present(); });
    ApplyScreen();
}

void SdlHost::Detach() {
    if (scene == nullptr) return;
    GuiSystem& gui = GuiSystem::Of(*scene);
    gui.OnFocusChanged.Remove(focusToken);
    scene->OnInput.Remove(inputToken);
    scene->OnRender.Remove(renderToken);
    if (gui.GetRenderer() == renderer) gui.SetRenderer(nullptr);
    if (&gui.Metrics() == metrics.get()) gui.SetFontMetrics(nullptr);
    // The decoder goes with this host.
    gui.SetPictureDecoder(nullptr);
    gui.SetSpeech(nullptr);
    scene = nullptr;
    mapper.reset();
    if (textInputActive) SDL_StopTextInput();
    textInputActive = false;
}

ScreenMetrics SdlHost::Screen() const {
    return ScreenMetrics::Of(window, {float(options.width), float(options.height)});
}

void SdlHost::ApplyScreen() {
    if (scene == nullptr) return;
    const ScreenMetrics screen = Screen();
    if (scene->ScreenSize() != screen.pixels) scene->SetScreenSize(screen.pixels);
    if (scene->ScreenDpi() != screen.dpi) scene->SetScreenDpi(screen.dpi);
    mapper->SetGeometry(screen.points, screen.pixels);

    GuiSystem& gui = GuiSystem::Of(*scene);
#ifdef __EMSCRIPTEN__
    // The page's preference may change while it is open (the system's
    // evening switch); one media query a frame.
    gui.SetSystemPrefersDark(SystemPrefersDark());
    // Zooming the page changes its pixel ratio and not the canvas's pixels:
    // the ratio against the first one is the zoom, and it scales the text.
    const float ratio = PagePixelRatio();
    if (!(firstPixelRatio > 0)) firstPixelRatio = ratio;
    gui.SetPageZoom(ratio / firstPixelRatio);
#endif
    const std::vector<Canvas*> roots = gui.CanvasesInDrawOrder();
    float scale = canvasScale;
    if (options.referenceWidth > 0 && options.referenceHeight > 0) {
        scale =
            std::min(screen.pixels.x / options.referenceWidth,
                     std::max(screen.pixels.y / options.referenceHeight, options.minHeightScale));
        if (!(scale > 0)) scale = 1;
        for (Canvas* canvas : roots) canvas->SetScaleFactor(scale);
    } else if (!roots.empty()) {
        scale = roots.front()->ScaleFactor();
    }
    // Text is measured at the pixel size it is drawn at.
    if (scale != metrics->PixelsPerUnit()) {
        metrics = std::make_shared<TtfFontMetrics>(fonts, scale);
        gui.SetFontMetrics(metrics);
    }
    canvasScale = scale;
}

void SdlHost::UpdateTextInput() {
    InputField* field = scene != nullptr ? GuiSystem::Of(*scene).FocusedField() : nullptr;
    const bool wanted = field != nullptr;
    if (mapper) mapper->SetTyping(wanted);
    if (wanted == textInputActive) return;
    textInputActive = wanted;
    if (!wanted) {
        SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
        ShowPageTextInput(false, SDL_Rect{});
#endif
        return;
    }
    // An input method shows its candidates next to this rectangle (window
    // points, y down); a phone may pan the view to keep it above its keyboard.
    const ScreenMetrics screen = Screen();
    const Rect r = field->Transform().WorldRect();
    const float sx = screen.points.x / screen.pixels.x, sy = screen.points.y / screen.pixels.y;
    SDL_Rect area{int(r.x * sx), int((screen.pixels.y - r.y - r.height) * sy), int(r.width * sx),
                  int(r.height * sy)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
    ShowPageTextInput(true, area);
#endif
}

void SdlHost::Resize(int width, int height) {
    if (window == nullptr) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window, width, height);
#ifdef __EMSCRIPTEN__
    // A frame of the new size, and a renderer for it: the old one's
    // textures go with it, before it.
    SDL_Surface* frame = MakeCanvasFrame(width, height);
    SDL_Renderer* drawer = frame != nullptr ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (drawer == nullptr) {
        Log::Error(std::string("Could not make a frame of the canvas's new size: ") +
                   SDL_GetError());
        if (frame != nullptr) SDL_FreeSurface(frame);
        return;
    }
    GuiSystem* gui = scene != nullptr ? &GuiSystem::Of(*scene) : nullptr;
    if (gui != nullptr && gui->GetRenderer() == renderer) gui->SetRenderer(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdlRenderer);
    SDL_FreeSurface(surface);
    surface = frame;
    sdlRenderer = drawer;
    renderer = std::make_shared<SdlRenderer>(sdlRenderer, fonts);
    renderer->SetClearColor(options.clearColor);
    renderer->SetTargetKeepsPixels(true);
    if (gui != nullptr) gui->SetRenderer(renderer);
#endif
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            return;
        case SDL_WINDOWEVENT:
            if (scene != nullptr) {
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyScreen();
                if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    pacer.SetDisplayRate(DisplayRate());
                // Whatever uncovers the window needs it drawn again.
                scene->MarkChanged();
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone (a phone app sent to the background).
            renderer->Textures().Clear();
            renderer->Texts().Clear();
            renderer->DrawWholeNext();
            if (scene != nullptr) scene->MarkChanged();
            return;
        case SDL_RENDER_TARGETS_RESET:
            renderer->DrawWholeNext();
            if (scene != nullptr) scene->MarkChanged();
            return;
        default:
            if (!mapper) return;
            mapper->Handle(event);
            if (event.type == SDL_TEXTEDITING || event.type == SDL_TEXTINPUT) ShowComposition();
    }
}

void SdlHost::ShowComposition() {
    if (scene == nullptr) return;
    if (InputField* field = GuiSystem::Of(*scene).FocusedField())
        field->SetComposition(mapper->Composition());
}

void SdlHost::RunFrame(double deltaSeconds) {
    if (scene == nullptr) return;
    scene->RunFrame(deltaSeconds);
    UpdateTextInput();
    ++framesDrawn;
}

void SdlHost::Present() {
#ifdef __EMSCRIPTEN__
    // After the frame's late updates, whoever runs the frame.
    if (scene != nullptr && scene->AsksBeforeClosing() != pageAsksBeforeLeaving) {
        pageAsksBeforeLeaving = scene->AsksBeforeClosing();
        AskBeforeLeavingPage(pageAsksBeforeLeaving);
    }
#endif
#ifdef __EMSCRIPTEN__
    if (window != nullptr && surface != nullptr) ShowOnCanvas(*surface, renderer->LastArea());
#else
    if (window != nullptr) SDL_RenderPresent(sdlRenderer);
#endif
}

double SdlHost::DisplayRate() const {
    if (window == nullptr) return 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

std::string SdlHost::OpenGlRendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer, &info) != 0 || info.name == nullptr) return {};
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0 || SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    const unsigned char* text = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    for (const std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader", "lavapipe"})
        if (glRenderer.find(software) != std::string_view::npos) return true;
    return false;
}

bool SdlHost::WaitForEvent(SDL_Event& event, std::optional<double> seconds) {
    // Rounded up, so a continuation is due when the wait ends.
    const int ms = seconds ? int(std::ceil(std::max(0.0, *seconds) * 1000.0)) : -1;
    if (blockingWait)
        return ms < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, ms) != 0;
    // SDL waits for these drivers by polling every millisecond (about 1% of a
    // core); polling less often keeps an idle screen near nothing and still
    // answers within half a frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        if (SDL_PollEvent(&event) != 0) return true;
        const auto now = std::chrono::steady_clock::now();
        if (ms >= 0 && now >= end) return false;
        auto next = now + std::chrono::milliseconds(POLL_MS);
        if (ms >= 0) next = std::min(next, end);
        std::this_thread::sleep_until(next);
    }
}

bool SdlHost::Step(std::optional<double> maxWait) {
    const bool busy =
        scene != nullptr && (scene->NeedsAnotherFrame() || (mapper && mapper->AnyKeyHeld()));
    bool timerDue = false;
    SDL_Event event;
    if (!busy && !quitRequested) {
        std::optional<double> wait = SecondsUntilNextFrame();
        const bool waitingForScene = wait.has_value() && (!maxWait || *wait <= *maxWait);
        if (maxWait) wait = wait ? std::min(*wait, *maxWait) : *maxWait;
        const bool got = WaitForEvent(event, wait);
        timerDue = !got && waitingForScene;
        if (got) HandleEvent(event);
    }
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    if (quitRequested) return false;
    if (scene == nullptr) return true;
    if (!busy && !timerDue && !scene->NeedsAnotherFrame() && !mapper->AnyKeyHeld()) return true;

    const auto start = std::chrono::steady_clock::now();
    const double delta = clock.NextDelta();
    RunFrame(framesDrawn == 0 ? Scene::FIXED_STEP : delta);
    lastFrameIdle = !scene->NeedsAnotherFrame() && !mapper->AnyKeyHeld();
    clock.SetIdle(lastFrameIdle);
#ifdef __EMSCRIPTEN__
    // The browser's animation frames pace the loop; waiting here would block the page.
    return true;
#endif
    if (lastFrameIdle) {
        pacer.Idle();
    } else if (const auto due = pacer.NextFrameAt(start, std::chrono::steady_clock::now())) {
        std::this_thread::sleep_until(*due);
    }
    return true;
}

std::optional<double> SdlHost::SecondsUntilNextFrame() const {
    if (scene == nullptr) return std::nullopt;
    std::optional<double> wait = scene->SecondsUntilNextFrame();
    // The scene's timers count in app time, which stands still between
    // frames, so the wait has been running since the last one: a loop that
    // comes back before the timer (the browser's, with no wait at all) still
    // reaches it on time.
    if (wait) wait = std::max(0.0, *wait - clock.SinceLastFrame());
    return wait;
}

void SdlHost::Run() {
    while (Step()) {
    }
}

std::string SdlHost::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

std::string SdlHost::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "none";
}

std::shared_ptr<const Texture> SdlHost::Capture() {
    return renderer->Capture();
}

bool SdlHost::SaveScreenshot(const std::filesystem::path& file) {
    return renderer->SaveScreenshot(file);
}

}  // namespace host::sdl
