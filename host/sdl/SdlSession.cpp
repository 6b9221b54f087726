#include "host/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "host/core/Log.h"

namespace host::sdl {

SdlSession::SdlSession(bool headless) {
    if (headless && std::getenv("SDL_VIDEODRIVER") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Finger events are mapped on their own; the mouse events SDL makes up
    // from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back key arrives as AC_BACK only when SDL does not turn it
    // into a quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return;
    }
    ok = true;
}

SdlSession::~SdlSession() {
    if (!ok) return;
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace host::sdl
