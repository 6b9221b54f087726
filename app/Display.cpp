#include "app/Display.h"

#include <cstdlib>

namespace app {

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
}  // namespace

std::optional<std::string> MissingDisplayReason() {
    // An explicit SDL driver (kmsdrm, offscreen, dummy...) is the user's call.
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace app
