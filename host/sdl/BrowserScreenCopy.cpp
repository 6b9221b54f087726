#include "host/sdl/BrowserScreenCopy.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>
#include <vector>

#include "host/driver/LayoutReport.h"
#include "host/driver/ScreenCopy.h"
#include "host/gui/GuiSystem.h"

namespace host::sdl {

namespace {

EM_JS(void, QuizPageScreenCopy, (const char* json), {
    if (window.quizScreenCopy) window.quizScreenCopy(UTF8ToString(json));
});

// The last copy handed over: its buttons' tap points (screen pixels from the
// top-left) and its text, so that an unchanged screen is not handed again.
std::vector<std::optional<Vector2>> taps;
std::string published;

}  // namespace

void PublishScreenCopy(Scene& scene) {
    const LayoutReport report = LayoutReport::Of(scene);
    GuiSystem& gui = GuiSystem::Of(scene);
    std::string json = ScreenCopyJson(report, gui.Announcements());
    if (json == published) return;
    gui.TakeAnnouncements();
    taps.clear();
    for (const LayoutReport::ButtonInfo& button : report.buttons) taps.push_back(button.tap);
    published = std::move(json);
    QuizPageScreenCopy(published.c_str());
}

std::optional<Vector2> ScreenCopyTap(Scene& scene, int id) {
    if (id < 0 || std::size_t(id) >= taps.size() || !taps[std::size_t(id)]) return std::nullopt;
    const Vector2 screen = *taps[std::size_t(id)];
    return Vector2{screen.x, scene.ScreenSize().y - screen.y};
}

}  // namespace host::sdl

#endif
