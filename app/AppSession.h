#pragma once

#include <memory>
#include <utility>

#include "app/Options.h"
#include "content/DatabaseManager.h"
#include "host/io/Resources.h"
#include "host/scene/Scene.h"
#include "host/sdl/SceneRunner.h"

namespace app {

// One run of the app as one heap object: the options, the edition's
// resources and content database, and the scene built on them. main makes
// it and hands it to RunApp; a window, headless or script run keeps it until
// the run ends, and in the browser the page's loop takes it over once main
// has returned, for the page's lifetime, so nothing of the run lives on a
// stack that is gone. The members go in reverse order: the scene first, so
// no component outlives the content or options it reads. The preference
// store is the scene-wide one (host::PreferenceStore::Current(), on the heap
// in its own slot), installed by main before the scene is built.
struct AppSession final : host::sdl::SceneSession {
    explicit AppSession(Options options) : options(std::move(options)) {}

    Options options;
    // Also the scene-wide host::Resources::Current().
    std::shared_ptr<const host::Resources> resources;
    content::DatabaseManager database;
    host::Scene scene;

    host::Scene& GetScene() override { return scene; }
};

}  // namespace app
