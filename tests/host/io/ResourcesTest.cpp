/*
 * Checks how Resources turns a relative path into a text table, a JSON asset or a picture, and how
 * it refuses a path, link or swapped file that would lead out of its root. The fixture builds a
 * fresh folder for each test, fills it through Write, and keeps readable files just outside the
 * root, so a refusal can't be mistaken for a missing file. A LogCapture made before the calls
 * under test records what they log, and the tests check the level and often the number of
 * messages. OpenWatch adds a second witness, the kernel's own record of opened files. The last two
 * tests cover the shared current Resources and the typed JSON getters.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>

#include "host/core/Log.h"
#include "host/io/Json.h"
#include "host/io/Resources.h"

namespace fs = std::filesystem;
using host::LogCapture;
using host::LogLevel;
using host::Resources;

namespace {

// A temporary folder with a resources root inside it and a file beside it
// that must never be reachable.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps runs side by side apart, and the counter does the same for tests
        // within one process. Process ids are reused, so remove_all clears what an earlier run
        // with the same name may have left.
        base = fs::temp_directory_path() /
               ("quiz-io-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(base);
        root = base / "root";
        fs::create_directories(root);
        // One file for each kind of loader: .csv for LoadText, .json for LoadAsset, .png for
        // ResolvePicture. Each loader adds its own extension, so without these a refused
        // "../secret" would find nothing anyway and prove little.
        Write(base / "secret.csv", "1,geheim");
        Write(base / "secret.json", R"({"type": "DatabaseSettings"})");
        Write(base / "secret.png", "png");
    }
    void TearDown() override { fs::remove_all(base); }

    static void Write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the next line runs. An existing file is replaced.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path base;
    fs::path root;
};

}  // namespace

TEST_F(ResourcesTest, LoadsAssetsTextsAndPictures) {
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: "\xBF1" would be read as one escape. The JSON below needs no split, since "{"
    // is no hex digit.
    Write(root / "Database/Themes.csv",
          "\xEF\xBB\xBF"
          "1,Taal,#123456,1\n");
    Write(root / "Database/DatabaseSettings.json",
          "\xEF\xBB\xBF{\"type\": \"DatabaseSettings\", \"Themes\": \"Database/Themes\"}");
    Write(root / "Pictures/kaart.jpg", "jpg");
    Write(root / "Pictures/kaart.png", "png");
    Write(root / "Pictures/foto.jpg", "jpg");
    const Resources resources(root);
    LogCapture log;

    const auto text = resources.LoadText("Database/Themes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "1,Taal,#123456,1\n");
    EXPECT_EQ(text->path, "Database/Themes");
    // A missing text is an ordinary empty result: the check for an empty log further down covers
    // this call too.
    EXPECT_FALSE(resources.LoadText("Database/Nothing"));

    const auto asset = resources.LoadAsset("Database/DatabaseSettings", "DatabaseSettings");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->data["Themes"], "Database/Themes");
    EXPECT_TRUE(resources.LoadAsset("Database/DatabaseSettings"));
    EXPECT_TRUE(log.Records().empty());

    // kaart exists as .jpg and .png and the .png wins; foto has only a .jpg and falls back to it.
    // The backslash counts as a separator. The expected path is canonical because the temporary
    // folder may itself lie behind a link.
    EXPECT_EQ(resources.ResolvePicture("Pictures\\kaart"),
              fs::canonical(root / "Pictures/kaart.png"));
    EXPECT_EQ(resources.ResolvePicture("Pictures/foto"), fs::canonical(root / "Pictures/foto.jpg"));
    EXPECT_FALSE(resources.ResolvePicture("Pictures\\none"));
    EXPECT_FALSE(resources.ResolveFile("Pictures"));  // a folder is no file
    EXPECT_TRUE(log.Records().empty());

    // An asset of another type is no asset of the asked type.
    EXPECT_FALSE(resources.LoadAsset("Database/DatabaseSettings", "ApplicationProfile"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Resources: Database/DatabaseSettings.json is a DatabaseSettings, not "
                             "a ApplicationProfile."));
}

TEST_F(ResourcesTest, LoadAllTakesOneTypeInFileNameOrder) {
    // Names sort by byte value, so "B" (0x42) comes before "a" (0x61) and "b" (0x62). b.json and
    // B.json must be two files, which takes a case-sensitive file system. The values of n follow
    // the expected order.
    Write(root / "Config/b.json", R"({"type": "P", "n": 2})");
    Write(root / "Config/a.json", R"({"type": "P", "n": 1})");
    Write(root / "Config/B.json", R"({"type": "P", "n": 0})");
    Write(root / "Config/c.json", R"({"type": "Other"})");
    Write(root / "Config/d.json", R"(["no object"])");
    Write(root / "Config/e.txt", R"({"type": "P"})");
    Write(root / "Config/sub/f.json", R"({"type": "P", "n": 9})");
    const Resources resources(root);
    LogCapture log;
    const auto assets = resources.LoadAll("Config", "P");
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0].path, "Config/B");
    EXPECT_EQ(assets[1].path, "Config/a");
    EXPECT_EQ(assets[2].path, "Config/b");
    // The whole list is compared, so d.json is the only error. c.json, of another type, is passed
    // over without one, unlike in LoadAsset, where the caller asked for that very file. e.txt and
    // the file in the subfolder don't count either.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Resources: Config/d.json is not a JSON object."});
    EXPECT_TRUE(resources.LoadAll("Nothing", "P").empty());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRootAndOpensNothing) {
    Write(root / "Database/ok.csv", "1");
    // Through this link "escape/secret" names base/secret.csv without any ".." in it, so only
    // following the links can show that it leaves the root.
    fs::create_directory_symlink(base, root / "escape");
    fs::create_symlink(base / "secret.csv", root / "Database/link.csv");
    fs::create_symlink(base / "secret.png", root / "pic.png");
    fs::create_symlink(root / "Database/ok.csv", root / "Database/inside.csv");
    fs::create_symlink(base / "nothing.csv", root / "Database/dangling.csv");
    const Resources resources(root);

    // Each reason is a part of the expected message. Backslash and drive forms are listed because
    // Linux itself takes "\" and "C:" as plain characters of a file name, so Resources has to
    // recognise them on its own.
    const struct {
        const char* path;
        const char* reason;
    } refused[] = {
        {"../secret", "it has a \"..\" part"},
        {"Database/../../secret", "it has a \"..\" part"},
        {"Database\\..\\..\\secret", "it has a \"..\" part"},
        {"/etc/passwd", "it is absolute"},
        {"\\secret", "it is absolute"},
        {"C:\\secret", "it is absolute"},
        {"", "it is empty"},
        {"escape/secret", "it leads outside the resources root"},
        {"Database/link", "it leads outside the resources root"},
        {"Database/dangling", "it leads outside the resources root"},  // to no file
    };
    for (const auto& c : refused) {
        // A new capture for each path, so that the count of one belongs to this path alone.
        LogCapture log;
        EXPECT_FALSE(resources.LoadText(c.path)) << c.path;
        ASSERT_EQ(log.Records().size(), 1u) << c.path;
        EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
        EXPECT_NE(log.Records()[0].message.find(c.reason), std::string::npos)
            << log.Records()[0].message;
    }
    LogCapture log;
    EXPECT_FALSE(resources.LoadAsset("escape/secret"));
    EXPECT_FALSE(resources.LoadAsset("../secret"));
    EXPECT_FALSE(resources.ResolvePicture("pic"));
    EXPECT_FALSE(resources.ResolvePicture("..\\secret"));
    EXPECT_TRUE(resources.LoadAll("escape", "DatabaseSettings").empty());
    // Two assets, two pictures and one LoadAll make five refusals with one error each.
    // ResolvePicture knows more than one extension, yet it must not report the same refusal twice.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 5u);

    // A link that stays inside the root is fine.
    EXPECT_EQ(resources.LoadText("Database/inside")->Text(), "1");
    // This check looks at the text of the path only. "a/../b" would end inside the root and is
    // refused all the same: a ".." part is enough.
    EXPECT_TRUE(Resources::IsSafeRelativePath("Pictures\\kaart"));
    EXPECT_FALSE(Resources::IsSafeRelativePath("a/../b"));
}

// Which files of the watched folders were opened, as the kernel saw it:
// whatever route a loader takes to a file, the open is noticed.
class OpenWatch {
public:
    // IN_NONBLOCK lets read() fail once the queue is empty, which is what ends the loop in
    // OpenedFiles; without it that call would wait for the next event.
    explicit OpenWatch(const std::vector<fs::path>& folders)
        : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const auto& folder : folders) {
            // A watch covers the files directly in one folder and not those in its subfolders, so
            // each folder of interest has to be passed by itself.
            const int wd = ::inotify_add_watch(fd, folder.c_str(), IN_OPEN);
            if (wd >= 0) watched[wd] = folder;
        }
    }
    ~OpenWatch() { ::close(fd); }
    // Has to be checked before the result is used: a watch that could not be set reports nothing,
    // which would look the same as no file being opened.
    bool Ok(std::size_t folders) const { return fd >= 0 && watched.size() == folders; }

    // Files (not folders) opened since the watch began.
    std::set<fs::path> OpenedFiles() {
        // Events are read in place through a cast, so the buffer needs their alignment. One read()
        // can return several of them.
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event about the watched folder itself has no name, so its len is 0. The
                // others carry a bare file name, and the watch number tells which folder it
                // belongs to.
                if (!(event->mask & IN_ISDIR) && event->len > 0)
                    opened.insert(watched[event->wd] / event->name);
                // Events vary in size: len counts the name with its padding. "ok.csv", for
                // instance, is padded to 16 bytes after a header of 16, so the next event starts
                // 32 bytes on.
                at += sizeof(inotify_event) + event->len;
            }
        }
        // The set is a member and grows from call to call, since reading an event takes it off the
        // queue.
        return opened;
    }

private:
    int fd;
    std::map<int, fs::path> watched;
    std::set<fs::path> opened;
};

TEST_F(ResourcesTest, OpensNoFileOutsideTheRootWhateverThePath) {
    Write(root / "Database/ok.csv", "1");
    Write(root / "Config/ok.json", R"({"type": "DatabaseSettings"})");
    Write(base / "Config/secret.json", R"({"type": "DatabaseSettings"})");
    fs::create_directory_symlink(base, root / "escape");
    fs::create_directory_symlink(base / "Config", root / "Outside");
    fs::create_symlink(base / "secret.csv", root / "Database/link.csv");
    fs::create_symlink(base / "secret.json", root / "Config/link.json");
    fs::create_symlink(base / "secret.png", root / "pic.png");
    fs::create_symlink(root / "Database/ok.csv", root / "Database/inside.csv");
    const Resources resources(root);
    // Set up after the files are written, or those opens would be counted too. An open through a
    // link is reported in the folder of the real file, so the targets' folders are watched and not
    // the links. root/Config is left out, as its ok.json is read below on purpose.
    OpenWatch watch({base, base / "Config", root / "Database"});
    ASSERT_TRUE(watch.Ok(3));

    const std::string absolute = (base / "secret").string();
    LogCapture log;
    for (const std::string& path :
         {std::string("../secret"), std::string("escape/secret"), std::string("Database/link"),
          std::string("Database\\..\\..\\secret"), absolute, std::string("Outside/secret")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources.LoadText(path));
        EXPECT_FALSE(resources.LoadAsset(path));
        // ReadFile takes the name with its extension, where the calls around it add their own.
        EXPECT_FALSE(resources.ReadFile(path + ".csv"));
        EXPECT_FALSE(resources.ResolvePicture(path));
    }
    EXPECT_FALSE(resources.LoadAsset("Config/link"));
    EXPECT_FALSE(resources.ResolvePicture("pic"));
    EXPECT_TRUE(resources.LoadAll("escape", "DatabaseSettings").empty());
    EXPECT_TRUE(resources.LoadAll("Outside", "DatabaseSettings").empty());
    // Config holds ok.json and a link to the outside secret.json. Both are of the asked type, so a
    // count of one means the link was left out.
    EXPECT_EQ(resources.LoadAll("Config", "DatabaseSettings").size(), 1u);
    EXPECT_TRUE(resources.ListFiles("escape", ".csv").empty());

    // The one file read through a link inside the root is the one it points
    // to, and it shows the watch sees opens at all.
    ASSERT_TRUE(resources.LoadText("Database/inside"));
    // An exact match: one outside file opened, even if its text was then thrown away, would show
    // up here. The name is ok.csv and not inside.csv because the kernel reports the link's target.
    EXPECT_EQ(watch.OpenedFiles(), (std::set<fs::path>{root / "Database/ok.csv"}));
}

// What was checked is what is opened: a file swapped after the check for a
// link (to outside the root, or to a device), a FIFO, or a folder of links
// is refused with a warning, at once, and nothing outside is read.
TEST_F(ResourcesTest, FilesSwappedAfterTheCheckAreRefusedWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& table)> swap;
    };
    // /dev/zero has no end, and a plain open of a FIFO for reading waits for a writer, so a
    // careless reader would hang on either.
    const Case cases[] = {
        {"link to a file outside",
         [this](const fs::path& table) { fs::create_symlink(base / "secret.csv", table); }},
        {"link to a device", [](const fs::path& table) { fs::create_symlink("/dev/zero", table); }},
        {"FIFO", [](const fs::path& table) { ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0); }},
        {"folder on the way turned into a link",
         [this](const fs::path& table) {
             // Here the last part of the path is again a regular file with the right name, and
             // only its parent has become a link. Looking at the last part alone would not notice
             // it.
             fs::remove_all(table.parent_path());
             Write(base / "elsewhere" / "Themes.csv", "1,geheim");
             fs::create_symlink(base / "elsewhere", table.parent_path());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path table = root / "Database" / "Themes.csv";
        // Clears what the previous case put here, which may be a link, a FIFO or a folder.
        // remove_all takes away a link itself and leaves its target alone.
        fs::remove_all(root / "Database");
        fs::remove_all(base / "elsewhere");
        Write(table, "1,Taal,#123456,1\n");
        const Resources resources(root);
        const auto checked = resources.ResolveFile("Database/Themes.csv");
        ASSERT_TRUE(checked);
        // The name must be free first: making a link or a FIFO fails where something already
        // exists.
        fs::remove(table);
        c.swap(table);

        LogCapture log;
        // The read runs on a thread of its own so that this one can time it. A deferred launch
        // would not start by itself, and wait_for would not report it as ready.
        auto reading =
            std::async(std::launch::async, [&] { return resources.ReadResolved(*checked); });
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(3)), std::future_status::ready)
            << "reading waits";
        EXPECT_FALSE(reading.get());
        ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.Messages(LogLevel::Warning)[0].find(checked->string()), std::string::npos)
            << log.Messages(LogLevel::Warning)[0];
    }

    // A FIFO there from the start is refused as well, with a warning.
    fs::remove(root / "Database");
    // The last case left Database as a link. With that link removed, a real folder can be made in
    // its place.
    fs::create_directories(root / "Database");
    ASSERT_EQ(::mkfifo((root / "Database" / "Themes.csv").c_str(), 0600), 0);
    LogCapture log;
    EXPECT_FALSE(Resources(root).LoadText("Database/Themes"));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

// A table above the limit is refused before it is read, with an error that
// names the file and the limit.
TEST_F(ResourcesTest, TableAboveTheSizeLimitIsRefused) {
    // One byte above the limit is the smallest size that has to be refused.
    const fs::path table = root / "Database" / "Questions.csv";
    Write(table, "1,2\n");
    // Sparse: it costs no disk.
    fs::resize_file(table, Resources::MAX_FILE_BYTES + 1);
    LogCapture log;
    EXPECT_FALSE(Resources(root).LoadText("Database/Questions"));
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Questions.csv"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::to_string(Resources::MAX_FILE_BYTES)), std::string::npos)
        << errors[0];
    // Cutting the file back to 4 bytes leaves exactly "1,2\n", so the same file loads again: its
    // size was the only objection.
    fs::resize_file(table, 4);
    EXPECT_EQ(Resources(root).LoadText("Database/Questions")->Text(), "1,2\n");
}

TEST_F(ResourcesTest, InvalidJsonIsLoggedWithItsPlace) {
    Write(root / "A.json", "{\n  \"type\": \"X\",\n  oops\n}");
    LogCapture log;
    EXPECT_FALSE(Resources(root).LoadAsset("A"));
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Lines and columns count from 1: "oops" is on the third line after two spaces, hence 3:3.
    // Only the start of the message is compared, which leaves the rest of the wording free.
    EXPECT_TRUE(errors[0].starts_with("Resources: A.json:3:3: invalid JSON")) << errors[0];
}

TEST(Resources, CurrentIsSharedUntilReplaced) {
    EXPECT_EQ(Resources::Current(), nullptr);
    // The root does not have to exist for a Resources to be made.
    auto resources = std::make_shared<Resources>("/nowhere");
    Resources::SetCurrent(resources);
    EXPECT_EQ(Resources::Current(), resources);
    // The current one is shared by the whole process, so it is put back to null; the first check
    // of this test relies on no other test leaving one behind.
    Resources::SetCurrent(nullptr);
    EXPECT_EQ(Resources::Current(), nullptr);
}

TEST(Json, TypedMembers) {
    const auto json = host::ParseJson(R"({"s": "x", "i": 5, "big": 3000000000, "f": 1.5})");
    ASSERT_TRUE(json);
    // Starts as true so that the first call has to clear it. The flag tells the two empty results
    // apart: true for a member of the wrong type, false for a member that isn't there.
    bool wrong = true;
    EXPECT_EQ(host::JsonString(*json, "s", &wrong), "x");
    EXPECT_FALSE(wrong);
    EXPECT_EQ(host::JsonString(*json, "i", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "i"), 5);
    // 3000000000 is above 2147483647, the largest 32-bit int, and is refused rather than wrapped.
    // In the same way 1.5 below is refused rather than cut to 1.
    EXPECT_EQ(host::JsonInt(*json, "big", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "f", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "none", &wrong), std::nullopt);
    EXPECT_FALSE(wrong);
}
