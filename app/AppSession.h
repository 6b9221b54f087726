#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/Options.h"
#include "content/DatabaseManager.h"
#include "host/io/PreferenceStore.h"
#include "host/io/Resources.h"
#include "host/scene/Scene.h"
#include "host/sdl/SceneRunner.h"

namespace app {

// One run of the app as one heap object: the options, the edition's
// resources and content database, the preference store and the scene built
// on them. main makes it and hands it to RunApp; a window, headless or script
// run keeps it until the run ends, and in the browser the page's loop takes
// it over once main has returned, for the page's lifetime, so nothing of the
// run lives on a stack that is gone.
//
// The members end in reverse order, and that order is what keeps teardown
// safe: the scene first, while everything its components read or write is
// still there (a component may store something as it goes); then the store's
// registration, so the scene-wide store is no longer this one; then the
// store itself, the database, the resources and the options.
struct AppSession final : host::sdl::SceneSession {
    explicit AppSession(Options options) : options(std::move(options)) {}

    // Owns `opened` and makes it the scene-wide store
    // (host::PreferenceStore::Current()) for the rest of the session, in
    // place of any store it had.
    void UseStore(std::unique_ptr<host::PreferenceStore> opened) {
        storeRegistration.reset();
        store = std::move(opened);
        if (store) storeRegistration.emplace(*store);
    }

    Options options;
    // Also the scene-wide host::Resources::Current().
    std::shared_ptr<const host::Resources> resources;
    content::DatabaseManager database;
    std::unique_ptr<host::PreferenceStore> store;
    std::optional<host::PreferenceStore::Registration> storeRegistration;
    host::Scene scene;

    host::Scene& GetScene() override { return scene; }
};

}  // namespace app
