#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppSession.h"
#include "host/io/PreferenceStore.h"
#include "tests/host/scene/Recorder.h"
#include "tests/support/TempFolder.h"

namespace {

using host::PreferenceStore;

// The session owns the run's store and registers it as the scene-wide one.
// Its scene ends first, so what a component stores on its way out reaches
// the session's own store and file; then the registration ends with the
// session, and the scene-wide store is no longer one that is gone.
TEST(AppSession, ItsSceneEndsBeforeTheStoreItOwnsAndRegisters) {
    const testsupport::TempFolder temp("session");
    const auto file = PreferenceStore::FileFor(temp.path, "norda");
    PreferenceStore& fallback = PreferenceStore::Current();

    auto session = std::make_unique<app::AppSession>(app::Options{});
    session->UseStore(std::make_unique<PreferenceStore>(file));
    ASSERT_EQ(&PreferenceStore::Current(), session->store.get());

    const PreferenceStore* storeAtTeardown = nullptr;
    auto& recorder = session->scene.CreateObject("Leaving").AddComponent<Recorder>();
    recorder.onDestroy = [&] {
        storeAtTeardown = &PreferenceStore::Current();
        PreferenceStore::Current().SetString("PlayerName", "Noor");
    };
    session->scene.RunFrame();
    const PreferenceStore* owned = session->store.get();

    session.reset();
    EXPECT_EQ(storeAtTeardown, owned);
    EXPECT_EQ(&PreferenceStore::Current(), &fallback);
    EXPECT_FALSE(fallback.HasKey("PlayerName"));
    EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Noor");
}

}  // namespace
