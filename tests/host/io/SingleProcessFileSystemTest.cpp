// The secure text file's promises on a backend like the browser's, where
// link() always fails and every advisory lock is granted: the single-process
// layer must give back what the protocol relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "host/io/SecureTextFile.h"
#include "host/io/SingleProcessFileSystem.h"

namespace fs = std::filesystem;

namespace {

// Emscripten's calls: no hard links, and flock() that never refuses.
class NoLinksNoLocks final : public host::FileSystem {
public:
    host::FileSystem& os = host::OperatingSystemFileSystem();

    host::IoResult<Handle> Open(const fs::path& p, host::OpenMode m) override {
        return os.Open(p, m);
    }
    host::IoStatus Write(Handle h, std::string_view d) override { return os.Write(h, d); }
    host::IoStatus Sync(Handle h) override { return os.Sync(h); }
    host::IoStatus Close(Handle h) override { return os.Close(h); }
    host::IoResult<bool> TryLock(Handle) override { return true; }
    host::IoResult<host::FileIdentity> Identity(Handle h) override { return os.Identity(h); }
    host::IoResult<host::FileIdentity> Identity(const fs::path& p) override {
        return os.Identity(p);
    }
    host::IoResult<std::string> ReadFile(const fs::path& p, std::size_t n) override {
        return os.ReadFile(p, n);
    }
    bool Exists(const fs::path& p) override { return os.Exists(p); }
    // Emscripten's lstat tells folders and links apart.
    host::IoResult<host::FileKind> KindOf(const fs::path& p) override { return os.KindOf(p); }
    host::IoStatus Rename(const fs::path& a, const fs::path& b) override { return os.Rename(a, b); }
    host::IoStatus Link(const fs::path&, const fs::path&) override {
        return host::IoStatus::Fail("Cannot link: too many links", EMLINK);
    }
    host::IoStatus Remove(const fs::path& p) override { return os.Remove(p); }
    host::IoStatus SyncFolder(const fs::path& p) override { return os.SyncFolder(p); }
    host::IoStatus CreateFolders(const fs::path& p) override { return os.CreateFolders(p); }
    host::IoResult<std::vector<std::string>> List(const fs::path& p) override { return os.List(p); }
    std::chrono::steady_clock::time_point Now() override { return os.Now(); }
    void Sleep(std::chrono::milliseconds d) override { os.Sleep(d); }
};

class SingleProcessFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quiz-single-process-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        path = folder / "preferences.store";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder, path;
    NoLinksNoLocks backend;
};

TEST_F(SingleProcessFileSystemTest, WritesReplaceTheTextAndLeaveOnlyTheFileAndItsBackup) {
    std::vector<bool> lockSeenAtChange;
    host::SingleProcessFileSystem files(backend, [&] {
        lockSeenAtChange.push_back(fs::exists(host::SecureFileNames::For(path).lock));
    });
    host::SecureTextFile store(path, files);
    for (const char* text : {"first", "second, longer text", ""}) {
        ASSERT_TRUE(store.Write(text)) << text;
        auto read = store.Read();
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, text);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"preferences.store", "preferences.store.bac"}));
    // The owner persists after each change; the last one it hears of comes
    // once the lock is gone, so what it saves is a finished write.
    ASSERT_FALSE(lockSeenAtChange.empty());
    EXPECT_FALSE(lockSeenAtChange.back());
}

TEST_F(SingleProcessFileSystemTest, ALiveLockIsRespectedAndAnAbandonedOneIsBroken) {
    host::SingleProcessFileSystem files(backend);
    host::SecureTextFile store(path, files,
                               {std::chrono::milliseconds(5), std::chrono::milliseconds(40)});
    ASSERT_TRUE(store.Write("old"));

    // Another writer in the middle of its replace: it holds P.lock, made the
    // way the protocol makes it (a locked staging file given the lock's name).
    const auto names = host::SecureFileNames::For(path);
    const fs::path staging = names.lock.string() + ".holder.staging";
    auto holder = host::FileHandle::Open(files, staging, host::OpenMode::CreateExclusive);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(*holder->TryLock());
    ASSERT_TRUE(files.Link(staging, names.lock));
    files.Remove(staging);
    {
        auto other = host::FileHandle::Open(files, names.lock, host::OpenMode::Read);
        ASSERT_TRUE(other);
        EXPECT_FALSE(*other->TryLock()) << "the lock's new name shares its holder's lock";
    }

    const auto blocked = store.Write("new");
    EXPECT_FALSE(blocked);
    EXPECT_EQ(blocked.Code(), ETIMEDOUT);
    EXPECT_TRUE(fs::exists(names.lock)) << "a live writer's lock is never broken";

    // The holder dies (its handle goes): the next writer breaks the lock.
    holder->Close();
    ASSERT_TRUE(store.Write("newer"));
    EXPECT_EQ(*store.Read(), "newer");
    EXPECT_FALSE(fs::exists(names.lock));
}

// A folder where the store belongs is set aside, as on the desktop, and
// saving works in the same session.
TEST_F(SingleProcessFileSystemTest, AFolderAtTheStoreIsSetAsideAndSavingGoesOn) {
    fs::create_directories(path / "keep");
    host::SingleProcessFileSystem browser(backend);
    host::LogCapture log;
    host::PreferenceStore store(path, browser);
    store.SetString("PlayerName", "Anouk");
    EXPECT_FALSE(store.Unsaved()) << *store.Unsaved();
    EXPECT_EQ(host::PreferenceStore(path, browser).GetString("PlayerName"), "Anouk");
    const auto names = Names();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) {
                                return name.find(".damaged-") != std::string::npos;
                            }),
              1);
}

// The page copies the folder elsewhere after each change and says whether
// that went through: a failed copy leaves the store unsaved until a later
// one goes through, and setting a value it holds saves (and so copies) again.
TEST_F(SingleProcessFileSystemTest,
       AFailedCopyOfTheFolderLeavesTheStoreUnsavedUntilOneGoesThrough) {
    int changes = 0;
    host::SingleProcessFileSystem browser(backend, [&] { ++changes; });
    host::PreferenceStore store(path, browser);
    store.SetString("PlayerName", "Anouk");
    ASSERT_FALSE(store.Unsaved());

    browser.SetNotPersisted("QuotaExceededError");
    ASSERT_TRUE(store.Unsaved());
    EXPECT_EQ(*store.Unsaved(), "QuotaExceededError");
    const int before = changes;
    store.SetString("PlayerName", "Anouk");
    EXPECT_GT(changes, before) << "the same value again is a save that is copied again";
    EXPECT_TRUE(store.Unsaved()) << "until the page says the copy went through";

    browser.SetNotPersisted(std::nullopt);
    EXPECT_FALSE(store.Unsaved());
    const int after = changes;
    store.SetString("PlayerName", "Anouk");
    EXPECT_EQ(changes, after) << "nothing to save once all is kept";
}

TEST_F(SingleProcessFileSystemTest, LinkRefusesAnExistingNameAndAMissingOriginal) {
    host::SingleProcessFileSystem files(backend);
    const fs::path a = folder / "a", b = folder / "b";
    EXPECT_EQ(files.Link(a, b).Code(), ENOENT);
    EXPECT_FALSE(fs::exists(b));
    {
        auto made = host::FileHandle::Open(files, a, host::OpenMode::CreateExclusive);
        ASSERT_TRUE(made && made->Write("text"));
    }
    {
        auto made = host::FileHandle::Open(files, b, host::OpenMode::CreateExclusive);
        ASSERT_TRUE(made && made->Write("kept"));
    }
    EXPECT_EQ(files.Link(a, b).Code(), EEXIST);
    EXPECT_EQ(*files.ReadFile(b, 100), "kept");
}

}  // namespace
