// A data folder someone else has been in: links, FIFOs and folders where the
// store and its companions go, and a data folder that cannot exist.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "host/io/PreferenceStoreFile.h"
#include "tests/support/TempFolder.h"

using host::LogCapture;
using host::LogLevel;
using host::PreferenceStore;
using host::PreferenceStoreFile;
namespace fs = std::filesystem;

namespace {

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Stored(std::uint64_t generation, const std::string& name) {
    return PreferenceStoreFile{generation, {{"PlayerName", name}}}.Encode(
        PreferenceStore::DEFAULT_FILE_TAG);
}

bool Logged(const LogCapture& log, LogLevel level, const std::string& part) {
    for (const std::string& m : log.Messages(level))
        if (m.find(part) != std::string::npos) return true;
    return false;
}

std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

class PreferenceStoreHostileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        base = temp.path;
        folder = base / "data";
        fs::create_directories(folder);
        file = folder / "preferences.store";
        outside = base / "outside.txt";
        Put(outside, "not the store's");
    }

    // Loads the store on another thread; a load that blocks (on a FIFO) is
    // released by opening the FIFO's other end, and fails the test.
    std::unique_ptr<PreferenceStore> LoadWithoutHanging(const std::vector<fs::path>& fifos) {
        auto loading = std::async(std::launch::async,
                                  [this] { return std::make_unique<PreferenceStore>(file); });
        if (loading.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            ADD_FAILURE() << "loading the store hangs";
            // It may open a FIFO more than once.
            while (loading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
                for (const auto& fifo : fifos) {
                    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) ::close(fd);
                }
            }
        }
        return loading.get();
    }

    testsupport::TempFolder temp{"prefs"};
    fs::path base, folder, file, outside;
};

// Whatever stray entry sits at a companion's name, a save neither writes
// through it nor takes it for the store, and the text ends up in P.
TEST_F(PreferenceStoreHostileFolder, SavesNeverWriteThroughACompanionLink) {
    for (const char* suffix : {".tmp", ".bac", ".ebac", ".lock"}) {
        SCOPED_TRACE(suffix);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Put(outside, "not the store's");
        Put(file, Stored(1, "Anouk"));
        const fs::path companion = file.string() + suffix;
        fs::create_symlink(outside, companion);

        LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.GetString("PlayerName"), "Anouk");
            store.SetString("PlayerName", "Bram");
            store.SetString("PlayerName", "Cas");
        }
        EXPECT_EQ(Get(outside), "not the store's");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Cas");
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error)[0];
    }
}

// Anything but a regular file at the store's path is refused with a
// warning, without blocking, and set aside; the store then works as usual.
TEST_F(PreferenceStoreHostileFolder, AnythingButARegularFileAtTheStoreIsSetAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& at)> make;
        fs::file_type kept;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         fs::file_type::fifo},
        {"link to a file outside", [this](const fs::path& at) { fs::create_symlink(outside, at); },
         fs::file_type::symlink},
        {"link to an intact store elsewhere",
         [this](const fs::path& at) {
             Put(base / "other.store", Stored(9, "Elsewhere"));
             fs::create_symlink(base / "other.store", at);
         },
         fs::file_type::symlink},
        {"link to a FIFO",
         [this](const fs::path& at) {
             ASSERT_EQ(::mkfifo((base / "fifo").c_str(), 0600), 0);
             fs::create_symlink(base / "fifo", at);
         },
         fs::file_type::symlink},
        {"folder", [](const fs::path& at) { fs::create_directories(at / "keep"); },
         fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::remove(base / "other.store");
        fs::remove(base / "fifo");
        fs::create_directories(folder);
        c.make(file);

        LogCapture log;
        auto store = LoadWithoutHanging({file, base / "fifo"});
        EXPECT_TRUE(store->Values().empty());
        EXPECT_TRUE(Logged(log, LogLevel::Warning, "not a regular file"))
            << (log.Records().empty() ? "" : log.Records()[0].message);
        store->SetString("PlayerName", "Dewi");
        EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Dewi");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));

        const auto aside = SetAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), c.kept);
        EXPECT_EQ(Get(outside), "not the store's");
    }
}

TEST_F(PreferenceStoreHostileFolder, FifoAtTheBackupUnderAStaleLockIsSetAside) {
    Put(file, Stored(3, "Fenna"));
    Put(file.string() + ".lock", "pid 42\n");
    const fs::path backup = file.string() + ".bac";
    ASSERT_EQ(::mkfifo(backup.c_str(), 0600), 0);

    LogCapture log;
    auto store = LoadWithoutHanging({backup});
    EXPECT_EQ(store->GetString("PlayerName"), "Fenna");
    EXPECT_TRUE(Logged(log, LogLevel::Warning, "not a regular file"));
    store->SetString("PlayerName", "Gijs");
    EXPECT_EQ(PreferenceStore(file).GetString("PlayerName"), "Gijs");
    const auto aside = SetAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), fs::file_type::fifo);
}

// A data folder below a regular file can never be made: the log says so
// rather than blaming a damaged store, and the file in the way is kept.
TEST_F(PreferenceStoreHostileFolder, DataFolderUnderARegularFileIsReportedAsSuch) {
    Put(base / "blocker", "a file, not a folder");
    const fs::path impossible = PreferenceStore::FileFor(base / "blocker" / "data", "norda");
    LogCapture log;
    PreferenceStore store(impossible);
    store.SetString("PlayerName", "Hugo");
    EXPECT_EQ(store.GetString("PlayerName"), "Hugo");

    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    for (const std::string& m : errors) EXPECT_EQ(m.find("damaged"), std::string::npos) << m;
    EXPECT_TRUE(Logged(log, LogLevel::Error, "is not a folder")) << errors[0];
    EXPECT_TRUE(Logged(log, LogLevel::Error, (base / "blocker").string())) << errors[0];
    EXPECT_EQ(Get(base / "blocker"), "a file, not a folder");
}

}  // namespace
