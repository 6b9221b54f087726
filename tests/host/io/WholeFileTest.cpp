#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include "host/io/PageBlock.h"
#include "host/io/Resources.h"
#include "host/io/WholeFile.h"

namespace {

namespace fs = std::filesystem;

// Named for this process: other runs of the suite on the machine share the
// temporary folder.
fs::path Temp(const std::string& name) {
    return fs::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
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

// Sizes around the point where a block starts asking for large pages, a
// block of exactly one, and one of several with a tail of small pages.
constexpr std::size_t LARGE = host::PageBlock::LARGE_PAGE;
constexpr std::size_t BLOCK_SIZES[] = {LARGE - 1, LARGE, LARGE + 1, 2 * LARGE + 4096,
                                       5 * LARGE + 123};

// Runs `check` with this process's large pages allowed, then refused (the
// system may refuse them any time; a refused hint must still give a block).
template <typename Check>
void WithAndWithoutLargePages(Check&& check) {
    check("large pages allowed");
#if defined(__linux__)
    ASSERT_EQ(::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0), 0);
    check("large pages refused");
    ASSERT_EQ(::prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0), 0);
#endif
}

TEST(PageBlock, LargeBlocksAreZeroedAndWritableToTheirLastByte) {
    WithAndWithoutLargePages([](const char* how) {
        for (const std::size_t bytes : BLOCK_SIZES) {
            SCOPED_TRACE(std::string(how) + ", " + std::to_string(bytes) + " bytes");
            host::PageBlock block(bytes);
            ASSERT_NE(block.Data(), nullptr);
            ASSERT_EQ(block.Size(), bytes);
            auto* const first = static_cast<unsigned char*>(block.Data());
            EXPECT_TRUE(std::all_of(first, first + bytes, [](unsigned char b) { return b == 0; }));
            std::fill(first, first + bytes, 0xA5);
            // Moved, the memory goes with it and the source holds none.
            host::PageBlock moved = std::move(block);
            EXPECT_EQ(block.Data(), nullptr);
            ASSERT_EQ(moved.Data(), first);
            EXPECT_EQ(first[0], 0xA5);
            EXPECT_EQ(first[bytes - 1], 0xA5);
        }
    });
}

TEST(WholeFile, LargeFilesComeInWholeWhetherOrNotLargePagesAreGiven) {
    std::mt19937 random(7);
    for (const std::size_t bytes : BLOCK_SIZES) {
        // The block is the file plus a page; these land on either side of
        // and exactly on a large page.
        for (const std::size_t size : {bytes - 4096, bytes}) {
            std::string text(size, '\0');
            for (char& c : text) c = char(random());
            const fs::path file = Temp("whole-large.bin");
            std::ofstream(file, std::ios::binary) << text;
            WithAndWithoutLargePages([&](const char* how) {
                SCOPED_TRACE(std::string(how) + ", " + std::to_string(size) + " bytes");
                const auto whole = host::WholeFile::Read(file);
                ASSERT_TRUE(whole);
                EXPECT_TRUE(whole->View() == text);
            });
        }
    }
}

}  // namespace
