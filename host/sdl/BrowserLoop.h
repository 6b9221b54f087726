#pragma once

#include <memory>

#include "host/driver/ScriptDriver.h"
#include "host/sdl/SdlHost.h"

struct SDL_Rect;

namespace host::sdl {

class SceneSession;

// The browser's frame loop (built for the browser only). The page owns the
// thread: a loop that blocks would freeze it, so frames run from the
// browser's animation callback, and the callback is switched off while the
// scene is idle (woken by input, resizes and the scene's own timers), so a
// still screen schedules no frames.
//
// The page reaches the running app through plain C entry points named
// host_*: the driver (window.quizDriver: one command line, returns what it
// prints), text from the page's hidden input element (a phone's keyboard),
// the back key, and a wake-up call. Once the driver has run a command that
// runs frames, the app runs on the driver's clock as under --script: the
// loop then only takes real input. Commands that only look (dump, layout,
// prefs, screenshot) leave it on the real clock.

// Focuses (or blurs) the page's hidden input element over `area` (window
// pixels), so a phone shows its keyboard for the focused field.
void ShowPageTextInput(bool on, const SDL_Rect& area);
// Switches the browser's own leave prompt (on reload or close) on or off.
void AskBeforeLeavingPage(bool on);

// Takes the run over and returns at once: from here the browser's callbacks
// drive it, for the page's lifetime, so the caller (main) returns. The loop
// owns the session (scene, content, stores), the host drawn on and the
// driver, in that order of lifetime, all on the heap.
void RunInBrowser(std::unique_ptr<SceneSession> session, std::unique_ptr<SdlHost> host,
                  ScriptDriver::Options driver);

}  // namespace host::sdl
