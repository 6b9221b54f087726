/*
 * Damaged, unreadable or unwritable files are put where the store loads from, and the tests check
 * that it falls back to an intact copy, keeps the bad file under a ".damaged-" name and goes on
 * saving. Tests build files with Put and Stored, load a PreferenceStore on them, then look at its
 * values, at the captured log and at the folder through Get and SetAside. Two FileSystem wrappers
 * pass calls to the real one except for the faults they simulate. A second PreferenceStore opened
 * on the same path stands for a restart and shows what truly reached the disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/Log.h"
#include "host/io/FileSystem.h"
#include "host/io/PreferenceStore.h"
#include "host/io/PreferenceStoreFile.h"
#include "host/io/SecureTextFile.h"
#include "tests/support/TempFolder.h"

using host::IoResult;
using host::IoStatus;
using host::LogCapture;
using host::LogLevel;
using host::PreferenceStore;
using host::PreferenceStoreFile;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view TAG = PreferenceStore::DEFAULT_FILE_TAG;

void Put(const fs::path& path, const std::string& text) {
    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A missing file and an empty one both come back as an empty string, so a comparison with
// non-empty text also proves that the file exists.
std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Going through Encode gives a valid header and checksum, so the result counts as intact until a
// test alters it. The generation is what ranks intact copies by age: a higher one is newer.
std::string Stored(std::uint64_t generation, const std::string& name) {
    return PreferenceStoreFile{generation, {{"PlayerName", name}}}.Encode(TAG);
}

// Matches on the name alone, so it finds links, folders and plain files alike. It looks only at
// the top level of the folder, not below it.
std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the result the same on every run.
    std::sort(found.begin(), found.end());
    return found;
}

// The real file system, except that nothing can be set aside.
class NoSetAside final : public host::FileSystem {
public:
    IoResult<Handle> Open(const fs::path& path, host::OpenMode mode) override {
        return real.Open(path, mode);
    }
    IoStatus Write(Handle handle, std::string_view data) override {
        return real.Write(handle, data);
    }
    IoStatus Sync(Handle handle) override { return real.Sync(handle); }
    IoStatus Close(Handle handle) override { return real.Close(handle); }
    IoResult<bool> TryLock(Handle handle) override { return real.TryLock(handle); }
    IoResult<host::FileIdentity> Identity(Handle handle) override { return real.Identity(handle); }
    IoResult<host::FileIdentity> Identity(const fs::path& path) override {
        return real.Identity(path);
    }
    IoResult<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) override {
        return real.ReadFile(path, maxBytes);
    }
    bool Exists(const fs::path& path) override { return real.Exists(path); }
    IoStatus Rename(const fs::path& from, const fs::path& to) override {
        // The refusal depends on the target name, so renames that are part of an ordinary save
        // still work. Link below has the same check, because a hard link is another way to give a
        // file its new name.
        if (Aside(to)) return IoStatus::Fail("read-only", EROFS);
        return real.Rename(from, to);
    }
    IoStatus Link(const fs::path& existing, const fs::path& newName) override {
        if (Aside(newName)) return IoStatus::Fail("read-only", EROFS);
        return real.Link(existing, newName);
    }
    IoStatus Remove(const fs::path& path) override { return real.Remove(path); }
    IoStatus SyncFolder(const fs::path& folder) override { return real.SyncFolder(folder); }
    IoStatus CreateFolders(const fs::path& folder) override { return real.CreateFolders(folder); }
    IoResult<std::vector<std::string>> List(const fs::path& folder) override {
        return real.List(folder);
    }
    std::chrono::steady_clock::time_point Now() override { return real.Now(); }
    void Sleep(std::chrono::milliseconds duration) override { real.Sleep(duration); }

private:
    static bool Aside(const fs::path& path) {
        return path.filename().string().find(".damaged-") != std::string::npos;
    }
    host::FileSystem& real = host::FileSystem::Real();
};

// The real file system with faults switched on and off by the test: reads of
// one file fail, or nothing can be created (a full disk, a read-only folder).
class FaultyDisk final : public host::FileSystem {
public:
    int readError = 0;
    int writeError = 0;

    // Reads of the file now at `path` fail, under any name it gets later.
    void MakeUnreadable(const fs::path& path, int error) {
        // Remembers the identity of the file rather than its path, so the fault follows the file
        // through a rename while a new file at the old path reads normally. The result is
        // dereferenced at once, so the file must exist when this is called.
        unreadable = *real.Identity(path);
        readError = error;
    }

    IoResult<Handle> Open(const fs::path& path, host::OpenMode mode) override {
        // Every mode but Read counts as writing here, so with writeError set loading still works
        // while opening anything to write to it fails.
        if (writeError != 0 && mode != host::OpenMode::Read)
            return IoStatus::Fail("simulated write failure", writeError);
        if (Unreadable(path)) return IoStatus::Fail("simulated read failure", readError);
        return real.Open(path, mode);
    }
    IoStatus Write(Handle handle, std::string_view data) override {
        return real.Write(handle, data);
    }
    IoStatus Sync(Handle handle) override { return real.Sync(handle); }
    IoStatus Close(Handle handle) override { return real.Close(handle); }
    IoResult<bool> TryLock(Handle handle) override { return real.TryLock(handle); }
    IoResult<host::FileIdentity> Identity(Handle handle) override { return real.Identity(handle); }
    IoResult<host::FileIdentity> Identity(const fs::path& path) override {
        return real.Identity(path);
    }
    IoResult<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) override {
        // Same check as in Open, so the file is barred whichever of the two calls is used to read
        // it.
        if (Unreadable(path)) return IoStatus::Fail("simulated read failure", readError);
        return real.ReadFile(path, maxBytes);
    }
    bool Exists(const fs::path& path) override { return real.Exists(path); }
    IoResult<host::FileKind> KindOf(const fs::path& path) override { return real.KindOf(path); }
    IoStatus Rename(const fs::path& from, const fs::path& to) override {
        return real.Rename(from, to);
    }
    IoStatus Link(const fs::path& existing, const fs::path& newName) override {
        // A link creates a new name, so it fails along with writes. Rename stays available even
        // while writeError is set.
        if (writeError != 0) return IoStatus::Fail("simulated write failure", writeError);
        return real.Link(existing, newName);
    }
    IoStatus Remove(const fs::path& path) override { return real.Remove(path); }
    IoStatus SyncFolder(const fs::path& folder) override { return real.SyncFolder(folder); }
    IoStatus CreateFolders(const fs::path& folder) override { return real.CreateFolders(folder); }
    IoResult<std::vector<std::string>> List(const fs::path& folder) override {
        return real.List(folder);
    }
    std::chrono::steady_clock::time_point Now() override { return real.Now(); }
    void Sleep(std::chrono::milliseconds duration) override { real.Sleep(duration); }

private:
    bool Unreadable(const fs::path& path) {
        // Zero means no fault. Setting readError back to 0 therefore makes the file readable
        // again, and before MakeUnreadable has run the unset identity is never compared.
        if (readError == 0) return false;
        const auto identity = real.Identity(path);
        // A path with no file has no identity and counts as readable, so the real call gets to
        // report its own error for it.
        return identity && *identity == unreadable;
    }

    host::FileSystem& real = host::FileSystem::Real();
    host::FileIdentity unreadable;
};

// Only the paths are set up; no store file is written, so each test decides what lies at the main
// path. Companions are named by appending a suffix to it, such as preferences.store.bac.
class PreferenceStoreRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path;
        file = folder / "preferences.store";
    }

    testsupport::TempFolder temp{"prefs"};

    fs::path folder;
    fs::path file;
};

TEST_F(PreferenceStoreRecovery, DamagedFileGivesWayToTheNewestIntactCopy) {
    // The first 40 bytes only, as if writing had stopped partway.
    const std::string torn = Stored(7, "Anouk").substr(0, 40);
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        const char* expectedName;          // nullptr: the store starts empty
        std::vector<const char*> damaged;  // suffixes that must be set aside intact
    };
    // An empty suffix means the main file. The flipped byte leaves the length unchanged, so only
    // the contents can give it away. With main and backup both bad, the copies left are Eva at
    // generation 3 and Older at generation 2, and the higher one wins. In the stale lock case the
    // main file is intact, but the lock makes the store look at the backup too, which is why
    // ".bac" is expected to be set aside there.
    const std::vector<Case> cases = {
        {"garbage main, intact backup",
         {{"", "}}not a store"}, {".bac", Stored(4, "Bram")}},
         "Bram",
         {""}},
        {"torn main, intact backup", {{"", torn}, {".bac", Stored(7, "Anouk")}}, "Anouk", {""}},
        {"empty main, intact backup", {{"", ""}, {".bac", Stored(2, "Cas")}}, "Cas", {""}},
        {"flipped bit in main",
         {{"", Stored(5, "Dewi").replace(Stored(5, "Dewi").size() - 3, 1, "X")},
          {".ebac", Stored(4, "Old")}},
         "Old",
         {""}},
        {"main and backup damaged, earlier copy left by a stopped write",
         {{"", "x"}, {".bac", "y"}, {".ebac", Stored(3, "Eva")}, {".tmp", Stored(2, "Older")}},
         "Eva",
         {"", ".bac"}},
        {"stale lock over a damaged backup, intact main",
         {{"", Stored(6, "Fenna")}, {".bac", "torn"}, {".lock", ""}},
         "Fenna",
         {".bac"}},
        {"nothing intact", {{"", "broken"}, {".bac", "also broken"}}, nullptr, {"", ".bac"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files set aside in the previous case would spoil the counts below, so each case starts
        // from an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [suffix, text] : c.files) Put(file.string() + suffix, text);

        // The capture has to start before the store is built, because loading happens in the
        // constructor and logs from there.
        LogCapture log;
        PreferenceStore store(file);
        if (c.expectedName) {
            EXPECT_EQ(store.GetString("PlayerName"), c.expectedName);
            // One warning for the recovery itself and one for each file set aside: two when only
            // the main file is bad, three when main and backup both are.
            ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u + c.damaged.size());
            EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("is damaged"), std::string::npos);
        } else {
            EXPECT_TRUE(store.Values().empty());
            // With no copy to fall back on, the loss is reported as a single error, and the store
            // starts empty rather than failing to load.
            ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
            EXPECT_NE(log.Messages(LogLevel::Error)[0].find("no intact copy"), std::string::npos);
        }

        // Every damaged file is kept, byte for byte, under a new name.
        const auto aside = SetAside(folder);
        ASSERT_EQ(aside.size(), c.damaged.size());
        for (const char* suffix : c.damaged) {
            // Looks up the text that was first written under this suffix, to compare it with the
            // file that was set aside.
            const std::string original = [&] {
                for (const auto& [s, text] : c.files)
                    if (std::string(s) == suffix) return text;
                return std::string();
            }();
            const auto match = std::find_if(aside.begin(), aside.end(), [&](const fs::path& p) {
                // Including ".damaged-" in the prefix keeps the main file apart from its
                // companions: preferences.store.damaged- does not match
                // preferences.store.bac.damaged-.
                return p.filename().string().starts_with(file.filename().string() + suffix +
                                                         ".damaged-");
            });
            ASSERT_NE(match, aside.end()) << suffix;
            EXPECT_EQ(Get(*match), original);
        }

        // The store goes on working and a restart sees the change.
        store.SetString("PlayerName", "Gijs");
        // The first store is still alive here, so the value must have been written by SetString
        // itself and not on destruction.
        EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Gijs");
        // The count is unchanged after a save and a reload, so neither of them found anything more
        // to set aside.
        EXPECT_EQ(SetAside(folder).size(), c.damaged.size());
    }
}

TEST_F(PreferenceStoreRecovery, UnreadableFileIsSetAsideNotWrittenOver) {
    // A folder in the place of the file cannot be read as one.
    fs::create_directories(file / "inside");
    Put(file / "inside" / "keep", "precious");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.Values().empty());
    store.SetString("PlayerName", "Hugo");
    EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Hugo");
    const auto aside = SetAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    // The folder is moved as a whole, with what it holds still inside.
    EXPECT_EQ(Get(aside[0] / "inside" / "keep"), "precious");
}

// When a damaged file cannot be moved out of the way, the store works from
// memory and never writes over it.
TEST_F(PreferenceStoreRecovery, DamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    Put(file, "damaged beyond repair");
    // Declared before the store, which uses it by reference, so that it is destroyed after the
    // store.
    NoSetAside readOnly;
    LogCapture log;
    PreferenceStore store(file, readOnly);
    // Reads the log anew at each call, so it also sees messages that came after it was defined.
    const auto logged = [&](const std::string& part) {
        for (const std::string& m : log.Messages(LogLevel::Error))
            if (m.find(part) != std::string::npos) return true;
        return false;
    };
    // Reported at load, before any change is made; the message checked further down comes from the
    // save itself.
    EXPECT_TRUE(logged("preference changes will not be saved"));
    store.SetString("PlayerName", "Ivo");
    EXPECT_EQ(store.GetString("PlayerName"), "Ivo");
    EXPECT_TRUE(logged("not saved: a damaged file is in the way"));
    EXPECT_EQ(Get(file), "damaged beyond repair");
    EXPECT_TRUE(SetAside(folder).empty());
}

TEST_F(PreferenceStoreRecovery, IntactMainWinsOverANewerBackupWithoutLock) {
    // A writer that died before taking the lock never replaced the file:
    // its text is not the store's.
    Put(file, Stored(3, "Ilse"));
    // Generation 4 beats 3, yet with no ".lock" beside it the backup does not count. The log stays
    // empty because this is an ordinary start, not a recovery.
    Put(file.string() + ".bac", Stored(4, "Unfinished"));
    LogCapture log;
    EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Ilse");
    EXPECT_TRUE(log.Records().empty());
}

TEST(PreferenceStoreFileFormat, RejectsEveryDamagedHeader) {
    const std::string good = Stored(9, "Jan");
    const std::string tag(TAG);
    // Shows that the unedited text is accepted, so each rejection below comes from the edit made
    // to it.
    ASSERT_TRUE(PreferenceStoreFile::Decode(good, TAG));
    EXPECT_EQ(PreferenceStoreFile::Decode(good, TAG)->generation, 9u);
    // A byte less or a byte more breaks the length given in the header. Skipping tag.size() + 2
    // characters drops the tag, a space and one digit, so only the first number changes, to 2.
    // Offset tag.size() + 3 is the generation, so "1 1" becomes "1 x".
    const std::vector<std::string> bad = {
        "",
        good.substr(0, good.size() - 1),
        good + " ",
        tag + " 2" + good.substr(tag.size() + 2),
        "quiz-prefs 1 9 16 00000000\n{\"PlayerName\":1}",
        PreferenceStoreFile{1, {}}.Encode(TAG).replace(tag.size() + 3, 1, "x"),
        // Intact, but another app's store.
        PreferenceStoreFile{9, {{"PlayerName", "Jan"}}}.Encode("other-" + tag),
    };
    for (const std::string& text : bad)
        EXPECT_FALSE(PreferenceStoreFile::Decode(text, TAG)) << "accepted: " << text;
    // A body of the right length and checksum must still hold only text.
    const std::string body = R"({"PlayerName":3})";
    // Eight hexadecimal digits and the terminating null.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", host::Crc32(body));
    std::string problem;
    // The body is 16 bytes long and the header says so, with the right checksum, so only the
    // number 3 in place of a text can cause the refusal. The problem text has to name the key at
    // fault.
    EXPECT_FALSE(PreferenceStoreFile::Decode(
        tag + " 1 1 " + std::to_string(body.size()) + " " + crc + "\n" + body, TAG, &problem));
    EXPECT_NE(problem.find("PlayerName"), std::string::npos);
}

}  // namespace

// A store no read can take in (larger than any write makes it, or barred by
// its permissions) is damage: it is set aside and kept, the intact backup is
// used, and saving goes on, this start and every later one.
TEST_F(PreferenceStoreRecovery, StoreNoReadCanTakeIsSetAsideAndSavingGoesOn) {
    for (const int error : {EFBIG, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The backup is older than the main file, 4 against 5, so getting "Bram" shows that the
        // main file was given up.
        Put(file.string() + ".bac", Stored(4, "Bram"));
        FaultyDisk disk;
        if (error == EFBIG) {
            // Sparse: it costs no disk.
            Put(file, Stored(5, "Anouk"));
            // One byte over the limit. No fault is switched on in this branch; the size alone has
            // to make the read fail.
            fs::resize_file(file, host::SecureTextFile::MAX_BYTES + 1);
        } else {
            Put(file, Stored(5, "Anouk"));
            // Simulated, because real permission bits would not stop a test run as root.
            disk.MakeUnreadable(file, EACCES);
        }
        // Measured before the store is opened, since loading moves the file away.
        const auto size = fs::file_size(file);
        {
            LogCapture log;
            PreferenceStore store(file, disk);
            EXPECT_EQ(store.GetString("PlayerName"), "Bram");
            // Unsaved holds the reason while a change is not yet on disk and is empty otherwise.
            // The text after << is evaluated only when the check fails, so the empty value is
            // never dereferenced.
            EXPECT_FALSE(store.Unsaved()) << *store.Unsaved();
            store.SetString("chapter_3_result", "{}");
            EXPECT_FALSE(store.Unsaved()) << *store.Unsaved();
            EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error)[0];
        }
        const auto aside = SetAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), size);
        // Two more starts, on the real file system. Their logs must stay empty: the damage was
        // dealt with once and is not met again.
        for (const char* name : {"Cas", "Dewi"}) {
            LogCapture log;
            PreferenceStore again(file);
            EXPECT_EQ(again.GetString("chapter_3_result"), "{}");
            again.SetString("PlayerName", name);
            EXPECT_FALSE(again.Unsaved());
            EXPECT_TRUE(log.Records().empty()) << log.Records()[0].message;
        }
        EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Dewi");
    }
}

// A save that fails says so and keeps its change; the next save writes it
// with its own, and a file that could not be read is never written over.
TEST_F(PreferenceStoreRecovery, FailedSaveIsReportedAndRetriedAtTheNextSave) {
    Put(file, Stored(3, "Anouk"));
    FaultyDisk disk;
    LogCapture log;
    PreferenceStore store(file, disk);
    // Set after loading, so the store knows the saved values and only its writes fail.
    disk.writeError = ENOSPC;
    store.SetString("chapter_3_result", "{}");
    ASSERT_TRUE(store.Unsaved());
    EXPECT_NE(store.Unsaved()->find("simulated write failure"), std::string::npos)
        << *store.Unsaved();
    // The same value again is a retry too, and still fails.
    store.SetString("chapter_3_result", "{}");
    EXPECT_TRUE(store.Unsaved());
    // A fresh store still finds only PlayerName, so the failed saves left the old file whole.
    EXPECT_EQ(PreferenceStore(file).Values().size(), 1u);

    disk.writeError = 0;
    // The value equals the one in memory, but it is still unsaved, so the call must write rather
    // than return early.
    store.SetString("chapter_3_result", "{}");
    EXPECT_FALSE(store.Unsaved());
    EXPECT_EQ(PreferenceStore(file).GetString("chapter_3_result"), "{}");
    EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Anouk");

    // Unreadable for a while (an I/O error): nothing is written over it.
    Put(file, Stored(9, "Bram"));
    // Unlike EACCES in the test above, EIO may pass, so the file is neither set aside nor
    // replaced. The save has to fail instead.
    disk.MakeUnreadable(file, EIO);
    PreferenceStore unreadable(file, disk);
    unreadable.SetString("chapter_5_result", "{}");
    EXPECT_TRUE(unreadable.Unsaved());
    EXPECT_EQ(Get(file), Stored(9, "Bram"));
    disk.readError = 0;
    // Now the file can be read, so this save merges into it the key held back earlier along with
    // its own, and the name "Bram" that this store could not load survives.
    unreadable.SetString("chapter_6_result", "{}");
    EXPECT_FALSE(unreadable.Unsaved());
    const PreferenceStore after(file);
    EXPECT_EQ(after.GetString("PlayerName"), "Bram");
    EXPECT_TRUE(after.HasKey("chapter_5_result"));
    EXPECT_TRUE(after.HasKey("chapter_6_result"));
    EXPECT_TRUE(SetAside(folder).empty());
}
