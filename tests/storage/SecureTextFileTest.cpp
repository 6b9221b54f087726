/*
 * Runs SecureTextFile on real files in temporary folders and checks both the text it returns and
 * the names it leaves on disk. Starting states are planted with WriteFile and results are looked
 * at raw with ReadFile, so the class is not judged by its own reader alone. The two table tests
 * make a new folder for each case, which keeps the files of one case out of the next. The other
 * tests cover the byte order mark and the way failures are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/io/SecureTextFile.h"
#include "tests/support/TempFolder.h"

using host::SecureTextFile;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator promises no order, while the caller compares the whole list at
// once.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// After any finished write only P and P.bac remain, both with the new text.
TEST(SecureTextFile, EveryKindOfFinishedWriteLeavesOnlyMainAndBackup) {
    struct Case {
        const char* name;
        void (*prepare)(const fs::path& p);
    };
    const Case cases[] = {
        {"first write to a new path", [](const fs::path&) {}},
        {"replacing an existing file", [](const fs::path& p) { WriteFile(p, "old"); }},
        {"over leftovers of stopped writes",
         [](const fs::path& p) {
             // No .lock is planted here, so the other files count as leftovers; of these names
             // only the main file and .bac may still exist after the write.
             WriteFile(p, "old");
             WriteFile(p.string() + ".bac", "abandoned");
             WriteFile(p.string() + ".tmp", "half");
             WriteFile(p.string() + ".ebac", "older");
             WriteFile(p.string() + ".bac.1f-2a.new", "staged by a dead writer");
             WriteFile(p.string() + ".lock.1f-2b.new", "pid 31");
         }},
        {"breaking a lock whose holder is gone",
         [](const fs::path& p) {
             WriteFile(p, "old");
             WriteFile(p.string() + ".bac", "interrupted");
             WriteFile(p.string() + ".lock", "");
         }},
        {"breaking a stale lock of a first write",
         [](const fs::path& p) {
             // There is no main file, so the only earlier text is in the backup; the write must
             // replace it and create the main file too.
             WriteFile(p.string() + ".bac", "interrupted");
             WriteFile(p.string() + ".lock", "pid 1\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path p = folder / "file.txt";
        c.prepare(p);
        SecureTextFile file(p);
        ASSERT_TRUE(file.Write("new \xC3\xAB text")) << c.name;
        EXPECT_EQ(ReadFile(p), "new \xC3\xAB text");
        EXPECT_EQ(ReadFile(p.string() + ".bac"), "new \xC3\xAB text");
        // An exact list also catches a .lock or a staged .new file that was left behind.
        EXPECT_EQ(FolderNames(folder.path), (std::vector<std::string>{"file.txt", "file.txt.bac"}));
        EXPECT_EQ(*file.Read(), "new \xC3\xAB text");
    }
}

// The reader's answer for every combination of P, P.bac and P.lock.
TEST(SecureTextFile, ReaderFollowsLockThenMainThenNothing) {
    struct Case {
        bool main, backup, lock;
        const char* expected;
    };
    // The backup counts only while a lock exists: {false, true, false} gives "" although a backup
    // is there, and {true, true, true} gives "backup" although main is there. A lock without a
    // backup falls back to main.
    const Case cases[] = {
        {false, false, false, ""},     {true, false, false, "main"}, {false, true, false, ""},
        {true, true, false, "main"},   {false, false, true, ""},     {true, false, true, "main"},
        {false, true, true, "backup"}, {true, true, true, "backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "main " << c.main << " backup " << c.backup << " lock " << c.lock);
        TempFolder folder;
        const fs::path p = folder / "f";
        if (c.main) WriteFile(p, "main");
        if (c.backup) WriteFile(p.string() + ".bac", "backup");
        if (c.lock) WriteFile(p.string() + ".lock", "");
        auto text = SecureTextFile(p).Read();
        // Even the row with no files must succeed: an absent file reads as empty text, not as an
        // error.
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.expected);
    }
}

TEST(SecureTextFile, WritesWithoutByteOrderMarkAndReadsPastOne) {
    TempFolder folder;
    const fs::path p = folder / "f";
    // The UTF-8 byte order mark, then the text. The literal can run straight on because 'w' is no
    // hex digit and so ends the \xBF escape.
    WriteFile(p, "\xEF\xBB\xBFwith mark");
    SecureTextFile file(p);
    EXPECT_EQ(*file.Read(), "with mark");
    ASSERT_TRUE(file.Write("plain"));
    EXPECT_EQ(ReadFile(p), "plain");
}

TEST(SecureTextFile, ReportsErrorsInsteadOfPretending) {
    TempFolder folder;
    // The folder does not exist: nothing can be staged.
    SecureTextFile missingFolder(folder / "absent" / "f");
    const auto status = missingFolder.Write("x");
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find("absent"), std::string::npos) << status.Message();
    EXPECT_EQ(*missingFolder.Read(), "");

    // A folder where the file should be cannot be read as text.
    fs::create_directory(folder / "dir");
    EXPECT_FALSE(SecureTextFile(folder / "dir").Read());

    // A text too large to read back is refused before anything is written.
    SecureTextFile file(folder / "big");
    ASSERT_TRUE(file.Write("old"));
    // One byte over the limit, the smallest size that must be refused.
    const std::string huge(SecureTextFile::MAX_BYTES + 1, 'x');
    const auto tooBig = file.Write(huge);
    EXPECT_FALSE(tooBig);
    EXPECT_NE(tooBig.Message().find("can be read back"), std::string::npos) << tooBig.Message();
    EXPECT_EQ(*file.Read(), "old");
    // The first write put "old" in both files, so an unchanged backup shows that the refusal came
    // before either was touched.
    EXPECT_EQ(ReadFile(folder / "big.bac"), "old");
}

}  // namespace
