// Two instances of one edition on one data folder: each save merges the keys
// it changed into what is on disk, so neither loses the other's results.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "host/io/PreferenceStore.h"
#include "tests/support/TempFolder.h"

using host::PreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreSharing : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path;
        file = PreferenceStore::FileFor(folder, "norda");
    }

    PreferenceStore::Map OnDisk() const { return PreferenceStore(file).Values(); }

    testsupport::TempFolder temp{"prefs"};

    fs::path folder;
    fs::path file;
};

TEST_F(PreferenceStoreSharing, EachSaveKeepsWhatTheOtherInstanceCommitted) {
    PreferenceStore first(file);
    PreferenceStore second(file);
    first.SetString("PlayerName", "Anouk");
    first.SetString("chapter_1_result", "first");
    second.SetString("chapter_2_result", "second");
    // A key both changed holds the later save's value.
    second.SetString("PlayerName", "Bram");
    first.SetString("chapter_1_result", "first again");

    const PreferenceStore::Map expected = {{"PlayerName", "Bram"},
                                           {"chapter_1_result", "first again"},
                                           {"chapter_2_result", "second"}};
    EXPECT_EQ(OnDisk(), expected);
    // A save also brings in what the other one committed before it.
    EXPECT_EQ(first.Values(), expected);
    EXPECT_EQ(first.GetString("PlayerName"), "Bram");
}

TEST_F(PreferenceStoreSharing, DeleteAllClearsWhatIsOnDiskAndLaterSavesMergeAgain) {
    PreferenceStore first(file);
    PreferenceStore second(file);
    first.SetString("PlayerName", "Anouk");
    second.SetString("chapter_2_result", "second");
    first.DeleteAll();
    EXPECT_TRUE(first.Values().empty());
    EXPECT_TRUE(OnDisk().empty());

    // The other instance still holds its old keys in memory, but only the
    // one it changes goes to disk: the clear stands for the rest.
    second.SetString("chapter_3_result", "third");
    EXPECT_EQ(OnDisk(), (PreferenceStore::Map{{"chapter_3_result", "third"}}));
    first.SetString("PlayerName", "Cas");
    EXPECT_EQ(OnDisk(),
              (PreferenceStore::Map{{"PlayerName", "Cas"}, {"chapter_3_result", "third"}}));
}

}  // namespace
