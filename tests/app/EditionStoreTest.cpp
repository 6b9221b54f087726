#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/EditionStore.h"
#include "host/io/PreferenceStore.h"

namespace {

using content::AppName;

// Editions on one data folder keep apart: one edition's results or Q never
// touch another's.
TEST(EditionStore, EachEditionKeepsItsOwnStoreInTheDataFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stores-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto store = []() -> host::PreferenceStore& { return host::PreferenceStore::Current(); };

    ASSERT_TRUE(app::InstallPreferenceStore(AppName::NORDA, folder));
    store().SetString("PlayerName", "Noor");
    ASSERT_TRUE(app::InstallPreferenceStore(AppName::TALMA_ONE, folder));
    EXPECT_FALSE(store().HasKey("PlayerName"));
    store().SetString("PlayerName", "Tim");
    ASSERT_TRUE(app::InstallPreferenceStore(AppName::TALMA_TWO, folder));
    store().DeleteAll();

    ASSERT_TRUE(app::InstallPreferenceStore(AppName::NORDA, folder));
    EXPECT_EQ(store().GetString("PlayerName"), "Noor");
    ASSERT_TRUE(app::InstallPreferenceStore(AppName::TALMA_ONE, folder));
    EXPECT_EQ(store().GetString("PlayerName"), "Tim");
    for (const char* edition : {"norda", "talma-one"})
        EXPECT_TRUE(std::filesystem::exists(folder / edition / "preferences.store")) << edition;

    host::PreferenceStore::SetCurrent(std::make_unique<host::PreferenceStore>());
    std::filesystem::remove_all(folder);
}

}  // namespace
