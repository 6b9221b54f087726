#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/io/Resources.h"
#include "host/io/WholeFile.h"

namespace {

namespace fs = std::filesystem;

fs::path Temp(const std::string& name) {
    return fs::path(testing::TempDir()) / name;
}

TEST(WholeFile, KeepsItsBytesWhenTheFileIsCutShortOrGone) {
    const fs::path file = Temp("whole-file.csv");
    std::string text;
    // Large enough for the memory of its own to be made in one go.
    for (int i = 0; i < 40000; ++i)
        text += std::to_string(i) + ",Vraag " + std::to_string(i) + "\n";
    std::ofstream(file, std::ios::binary) << text;
    const auto whole = host::WholeFile::Read(file);
    ASSERT_TRUE(whole);
    // A mapping of the file would fault here (SIGBUS) once the file is shorter.
    fs::resize_file(file, 10);
    fs::remove(file);
    EXPECT_EQ(whole->View(), text);
}

TEST(WholeFile, EmptyAndMissingFiles) {
    const fs::path empty = Temp("whole-empty.csv");
    std::ofstream(empty, std::ios::binary).flush();
    const auto read = host::WholeFile::Read(empty);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->View().empty());
    EXPECT_FALSE(host::WholeFile::Read(Temp("whole-no-such-file.csv")));

    // An empty table is a table, with nothing in it, not a missing one.
    const fs::path root = Temp("whole-root");
    fs::create_directories(root / "Database");
    std::ofstream(root / "Database" / "Themes.csv", std::ios::binary) << "\xEF\xBB\xBF";
    const auto asset = host::Resources(root).LoadText("Database/Themes");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Text(), "");
}

}  // namespace
