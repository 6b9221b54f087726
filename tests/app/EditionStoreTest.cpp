/*
 * Opens preference stores through app::OpenPreferenceStore in a temporary folder and checks what
 * ended up on disk. The first test hands over the data folder; the second passes none, so the
 * folder follows from XDG_DATA_HOME, which is process-wide and has to be put back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/EditionStore.h"
#include "host/io/PreferenceStore.h"
#include "host/io/PreferenceStoreFile.h"
#include "tests/support/TempFolder.h"

namespace {

using content::AppName;

// Editions on one data folder keep apart: one edition's results or Q never
// touch another's.
TEST(EditionStore, EachEditionKeepsItsOwnStoreInTheDataFolder) {
    const testsupport::TempFolder temp("stores");
    const std::filesystem::path& folder = temp.path;
    const auto open = [&](AppName edition) {
        auto store = app::OpenPreferenceStore(edition, folder);
        EXPECT_TRUE(store->File().has_value());
        return store;
    };

    open(AppName::NORDA)->SetString("PlayerName", "Noor");
    {
        // The block drops this store before the same edition is opened again below.
        const auto talmaOne = open(AppName::TALMA_ONE);
        EXPECT_FALSE(talmaOne->HasKey("PlayerName"));
        talmaOne->SetString("PlayerName", "Tim");
    }
    open(AppName::TALMA_TWO)->DeleteAll();

    EXPECT_EQ(open(AppName::NORDA)->GetString("PlayerName"), "Noor");
    EXPECT_EQ(open(AppName::TALMA_ONE)->GetString("PlayerName"), "Tim");
    // Without talma-two, whose store got a DeleteAll and no value.
    for (const char* edition : {"norda", "talma-one"})
        EXPECT_TRUE(std::filesystem::exists(folder / edition / "preferences.store")) << edition;
}

// The app's names on disk stay those of every earlier build: a store found
// under $XDG_DATA_HOME/quiz-app, written with the "quiz-preferences" header,
// is read, and what the app writes keeps that form.
TEST(EditionStore, KeepsTheAppsDataFolderAndStoreForm) {
    const testsupport::TempFolder temp("xdg");
    const std::filesystem::path& xdg = temp.path;
    const std::filesystem::path file = xdg / "quiz-app" / "norda" / "preferences.store";
    std::filesystem::create_directories(file.parent_path());
    const std::string body = R"({"PlayerName":"Sanne"})";
    // Eight zero-padded hex digits and the closing null.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", host::Crc32(body));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // store reads it.
    std::ofstream(file) << "quiz-preferences 1 3 " << body.size() << " " << crc << "\n" << body;

    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // A copy, because setenv may invalidate the pointer that getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    const auto store = app::OpenPreferenceStore(AppName::NORDA, std::nullopt);
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // Checked only after the variable is restored: a failing ASSERT leaves the test at once and
    // would skip the restoring.
    ASSERT_EQ(store->File(), file);
    EXPECT_EQ(store->GetString("PlayerName"), "Sanne");
    store->SetString("PlayerName", "Sem");
    std::stringstream written;
    written << std::ifstream(file).rdbuf();
    // rfind from position 0 tests for a prefix. One SetString raises the header's 3 to 4 and
    // reaches the file while the store is still open.
    EXPECT_EQ(written.str().rfind("quiz-preferences 1 4 ", 0), 0u) << written.str();
}

}  // namespace
