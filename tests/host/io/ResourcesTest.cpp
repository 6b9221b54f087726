#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
        base = fs::temp_directory_path() /
               ("quiz-io-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(base);
        root = base / "root";
        fs::create_directories(root);
        Write(base / "secret.csv", "1,geheim");
        Write(base / "secret.json", R"({"type": "DatabaseSettings"})");
        Write(base / "secret.png", "png");
    }
    void TearDown() override { fs::remove_all(base); }

    static void Write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path base;
    fs::path root;
};

}  // namespace

TEST_F(ResourcesTest, LoadsAssetsTextsAndPictures) {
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
    EXPECT_FALSE(resources.LoadText("Database/Nothing"));

    const auto asset = resources.LoadAsset("Database/DatabaseSettings", "DatabaseSettings");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->data["Themes"], "Database/Themes");
    EXPECT_TRUE(resources.LoadAsset("Database/DatabaseSettings"));
    EXPECT_TRUE(log.Records().empty());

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
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Resources: Config/d.json is not a JSON object."});
    EXPECT_TRUE(resources.LoadAll("Nothing", "P").empty());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRootAndOpensNothing) {
    Write(root / "Database/ok.csv", "1");
    fs::create_directory_symlink(base, root / "escape");
    fs::create_symlink(base / "secret.csv", root / "Database/link.csv");
    fs::create_symlink(base / "secret.png", root / "pic.png");
    fs::create_symlink(root / "Database/ok.csv", root / "Database/inside.csv");
    fs::create_symlink(base / "nothing.csv", root / "Database/dangling.csv");
    const Resources resources(root);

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
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 5u);

    // A link that stays inside the root is fine.
    EXPECT_EQ(resources.LoadText("Database/inside")->Text(), "1");
    EXPECT_TRUE(Resources::IsSafeRelativePath("Pictures\\kaart"));
    EXPECT_FALSE(Resources::IsSafeRelativePath("a/../b"));
}

TEST_F(ResourcesTest, InvalidJsonIsLoggedWithItsPlace) {
    Write(root / "A.json", "{\n  \"type\": \"X\",\n  oops\n}");
    LogCapture log;
    EXPECT_FALSE(Resources(root).LoadAsset("A"));
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Resources: A.json:3:3: invalid JSON")) << errors[0];
}

TEST(Resources, CurrentIsSharedUntilReplaced) {
    EXPECT_EQ(Resources::Current(), nullptr);
    auto resources = std::make_shared<Resources>("/nowhere");
    Resources::SetCurrent(resources);
    EXPECT_EQ(Resources::Current(), resources);
    Resources::SetCurrent(nullptr);
    EXPECT_EQ(Resources::Current(), nullptr);
}

TEST(Json, TypedMembers) {
    const auto json = host::ParseJson(R"({"s": "x", "i": 5, "big": 3000000000, "f": 1.5})");
    ASSERT_TRUE(json);
    bool wrong = true;
    EXPECT_EQ(host::JsonString(*json, "s", &wrong), "x");
    EXPECT_FALSE(wrong);
    EXPECT_EQ(host::JsonString(*json, "i", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "i"), 5);
    EXPECT_EQ(host::JsonInt(*json, "big", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "f", &wrong), std::nullopt);
    EXPECT_TRUE(wrong);
    EXPECT_EQ(host::JsonInt(*json, "none", &wrong), std::nullopt);
    EXPECT_FALSE(wrong);
}
