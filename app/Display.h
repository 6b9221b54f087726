#pragma once

#include <optional>
#include <string>

namespace app {

// Why a window cannot be opened here (no X11 or Wayland display named in the
// environment, and no SDL video driver chosen), or nothing when one may be.
std::optional<std::string> MissingDisplayReason();

}  // namespace app
