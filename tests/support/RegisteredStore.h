#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "host/io/PreferenceStore.h"

namespace testsupport {

// A test's own scene-wide preference store (in memory unless given one):
// owned here and registered while this lives, as the app's session does.
class RegisteredStore {
public:
    RegisteredStore() : RegisteredStore(std::make_unique<host::PreferenceStore>()) {}
    explicit RegisteredStore(std::unique_ptr<host::PreferenceStore> store) {
        Replace(std::move(store));
    }

    // Another store in this one's place, as after a restart of the app.
    void Replace(std::unique_ptr<host::PreferenceStore> next) {
        registration.reset();
        store = std::move(next);
        registration.emplace(*store);
    }

    host::PreferenceStore& operator*() const { return *store; }
    host::PreferenceStore* operator->() const { return store.get(); }

private:
    std::unique_ptr<host::PreferenceStore> store;
    std::optional<host::PreferenceStore::Registration> registration;
};

}  // namespace testsupport
