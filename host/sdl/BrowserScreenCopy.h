#pragma once

#ifdef __EMSCRIPTEN__

#include <optional>

#include "host/core/Vector2.h"
#include "host/scene/Scene.h"

namespace host::sdl {

// The page's copy of the screen for screen readers (web/quiz-screen-copy.js):
// hands the page the scene's description (ScreenCopyJson) and what is to be
// announced, when either changed since the last time.
void PublishScreenCopy(Scene& scene);
// Where a tap on the copy's button `id` goes, in scene space; none when the
// button is gone or out of reach.
std::optional<Vector2> ScreenCopyTap(Scene& scene, int id);

}  // namespace host::sdl

#endif
