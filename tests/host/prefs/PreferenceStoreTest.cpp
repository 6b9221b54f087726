/*
 * Covers the ordinary life of a preference store: values written by one instance are read back by
 * a new one on the same file, and each edition has its own file. The other tests cover the static
 * parts, namely how the data folder is chosen from an explicit path or the environment, and which
 * store Current returns as registrations come and go.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "host/io/PreferenceStore.h"
#include "tests/support/TempFolder.h"

using host::PreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path;
        file = PreferenceStore::FileFor(folder, "norda");
    }

    testsupport::TempFolder temp{"prefs"};

    fs::path folder;
    fs::path file;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("PlayerName"));
        EXPECT_EQ(store.GetString("PlayerName", "fallback"), "fallback");
        store.SetString("PlayerName", "   ");
        store.SetString("chapter_3_result", R"({"totalQuestions":7,"correctAnswers":5})");
        store.SetString("chapter_3_result", R"({"totalQuestions":7,"correctAnswers":6})");
        // A key beyond ASCII and a value with a quote, a backslash and a newline must come back
        // unchanged, so both have to survive the encoding on disk.
        store.SetString("emoji \xF0\x9F\x98\x80", "quote \" and \\ and\nnewline");
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("PlayerName"), "   ");
    EXPECT_EQ(reopened.GetString("chapter_3_result"), R"({"totalQuestions":7,"correctAnswers":6})");
    EXPECT_EQ(reopened.GetString("emoji \xF0\x9F\x98\x80"), "quote \" and \\ and\nnewline");
    // Four writes but three keys: the second result for chapter 3 replaced the first.
    EXPECT_EQ(reopened.Values().size(), 3u);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreForGood) {
    {
        PreferenceStore store(file);
        store.SetString("PlayerName", "Anouk");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("PlayerName"));
        EXPECT_EQ(store.GetString("PlayerName"), "");
    }
    EXPECT_TRUE(PreferenceStore(file).Values().empty());
}

TEST_F(PreferenceStoreTest, EditionsKeepSeparateStores) {
    // Each store is a temporary that is gone after its statement, so the reads below can only come
    // from disk.
    PreferenceStore(PreferenceStore::FileFor(folder, "norda")).SetString("PlayerName", "A");
    PreferenceStore(PreferenceStore::FileFor(folder, "talma-one")).SetString("PlayerName", "B");
    EXPECT_EQ(PreferenceStore(PreferenceStore::FileFor(folder, "norda")).GetString("PlayerName"),
              "A");
    EXPECT_EQ(
        PreferenceStore(PreferenceStore::FileFor(folder, "talma-one")).GetString("PlayerName"),
        "B");
}

TEST(PreferenceStoreFolder, ExplicitThenXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    ::setenv("HOME", "/home/pupil", 1);
    // An explicit folder is used as it is, without the app name added, and wins over both
    // variables. A relative XDG_DATA_HOME is passed over as if it were unset.
    EXPECT_EQ(PreferenceStore::DataFolder("some-app", fs::path("/explicit")),
              fs::path("/explicit"));
    EXPECT_EQ(PreferenceStore::DataFolder("some-app"), fs::path("/xdg/some-app"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(PreferenceStore::DataFolder("some-app"),
              fs::path("/home/pupil/.local/share/some-app"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::DataFolder("some-app"),
              fs::path("/home/pupil/.local/share/some-app"));
    // The checks above are EXPECT and not ASSERT, so a failing one still lets the test get here
    // and put the values back.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

// The scene-wide store is the newest registration still alive; when one
// ends, in whichever order, the store it named is never handed out again.
TEST(PreferenceStoreCurrent, IsTheNewestLiveRegistrationWhateverOrderTheyEndIn) {
    // With nothing registered, Current returns a fallback store that has no file.
    PreferenceStore& fallback = PreferenceStore::Current();
    EXPECT_FALSE(fallback.File().has_value());
    for (const bool olderEndsFirst : {false, true}) {
        PreferenceStore older, newer;
        // Held in optionals so that reset can end them in either order, which plain scopes would
        // not allow.
        std::optional<PreferenceStore::Registration> first, second;
        first.emplace(older);
        EXPECT_EQ(&PreferenceStore::Current(), &older);
        second.emplace(newer);
        EXPECT_EQ(&PreferenceStore::Current(), &newer);
        if (olderEndsFirst) {
            first.reset();
            // Ending the older registration must not disturb the newer one. When that ends too,
            // Current has to go to the fallback and not back to older, which still exists but is
            // no longer registered.
            EXPECT_EQ(&PreferenceStore::Current(), &newer);
            second.reset();
        } else {
            second.reset();
            EXPECT_EQ(&PreferenceStore::Current(), &older);
            first.reset();
        }
        EXPECT_EQ(&PreferenceStore::Current(), &fallback) << olderEndsFirst;
    }
}

}  // namespace
