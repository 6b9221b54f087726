#pragma once

namespace host::sdl {

// SDL's video and event subsystems and SDL_ttf, initialised for as long as a
// session lives (sessions nest; the last one out shuts them down).
// Headless sessions ask for the dummy video driver unless SDL_VIDEODRIVER
// already names one, so no display is ever needed.
class SdlSession {
public:
    explicit SdlSession(bool headless);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False when SDL or SDL_ttf could not start (logged as an error).
    bool Ok() const { return ok; }

private:
    bool ok = false;
};

}  // namespace host::sdl
