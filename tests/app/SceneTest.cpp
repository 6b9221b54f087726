#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/PictureFit.h"
#include "content/ApplicationSettings.h"
#include "content/DatabaseManager.h"
#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/LayoutGroup.h"
#include "host/io/PreferenceStore.h"
#include "host/io/Resources.h"
#include "host/scene/Scene.h"
#include "storage/PlayerName.h"
#include "tests/support/TempFolder.h"

namespace {

// A NORDA edition with one theme and chapter, an in-memory store.
class AppScene : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path;
        host::Resources::SetCurrent(std::make_shared<host::Resources>(folder));
        Write("ApplicationConfig/ApplicationConfig.json",
              R"({"type": "ApplicationSettings", "appName": "NORDA"})");
        Write("ApplicationConfig/Norda.json",
              R"({"type": "ApplicationProfile", "appName": "NORDA", "questionsPerChapter": 7})");
        content::ApplicationSettings::ForgetInstance();
        host::PreferenceStore::SetCurrent(std::make_unique<host::PreferenceStore>());
        auto settings = std::make_shared<content::DatabaseSettings>();
        settings->Themes = host::TextAsset{"Database/Themes", "1,Taal,#7b1fa2,1\n"};
        settings->Chapters = host::TextAsset{"Database/Chapters", "11,Spelling,1,1\n"};
        settings->Questions = host::TextAsset{"Database/Questions", ""};
        settings->AnswersClosed = host::TextAsset{"Database/AnswersClosed", ""};
        settings->AnswersOpen = host::TextAsset{"Database/AnswersOpen", ""};
        database.databaseSettings = settings;
        database.Awake();
        scene.SetScreenSize({540, 960});
    }

    void TearDown() override {
        content::ApplicationSettings::ForgetInstance();
        host::Resources::SetCurrent(nullptr);
        host::PreferenceStore::SetCurrent(nullptr);
    }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = folder / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    testsupport::TempFolder temp{"app-scene"};

    std::filesystem::path folder;
    content::DatabaseManager database;
    host::Scene scene;
};

// Checks outside the project find the screens by these names.
TEST_F(AppScene, PanelsCarryTheirFixedNamesAndTheLoginComesFirst) {
    const app::MainScene parts = app::BuildMainScene(scene, database);
    scene.RunFrame();
    std::vector<std::string> names;
    for (const auto& panel : *parts.panels->panels) names.push_back(panel->GetObject().Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"LoginPanel", "ThemePanel", "ChapterPanel", "QuestionPanel",
                                        "ResultPanel", "ResultsOverviewPanel", "ReviewPanel"}));
    EXPECT_EQ(parts.dialog->GetObject().Name(), "ChoicePanel");
    EXPECT_EQ(app::VisiblePanelNames(scene), std::vector<std::string>{"LoginPanel"});
    EXPECT_FALSE(parts.footer->ActiveSelf());
}

TEST_F(AppScene, AStoredNameStartsOnTheThemesWithTheFooter) {
    storage::SetPlayerName("Bo");
    const app::MainScene parts = app::BuildMainScene(scene, database);
    scene.RunFrame();
    EXPECT_EQ(app::VisiblePanelNames(scene), std::vector<std::string>{"ThemePanel"});
    EXPECT_TRUE(parts.footer->ActiveInHierarchy());
    EXPECT_EQ(parts.header->header->GetText(), "Kies een thema");
}

// A picture keeps its aspect ratio and, with no room given, stays within its
// least height; a wide one takes the row's whole width.
TEST_F(AppScene, PicturesFitUnderAHeight) {
    host::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<host::Canvas>();
    host::Object& row = scene.CreateObject("Row", &canvas);
    row.Transform().SetAnchors({0, 1}, {1, 1});
    row.Transform().SetSizeDelta({-48, 10});
    auto& layout = row.AddComponent<host::HorizontalLayoutGroup>();
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    host::Object& picture = scene.CreateObject("Picture", &row);
    auto& element = picture.AddComponent<host::LayoutElement>();
    element.preferredWidth = 492;
    auto& container = picture.AddComponent<screens::QuestionImageContainer>();
    auto& fit = row.AddComponent<app::PictureFit>();
    fit.container = &container;
    fit.element = &element;
    fit.maxWidth = 492;
    fit.minHeight = 170;

    const struct {
        int width, height;
        host::Vector2 expected;
    } cases[] = {
        {300, 300, {170, 170}},
        {380, 120, {492, 492.0f * 120 / 380}},
        {220, 320, {116, 116.0f * 320 / 220}},  // whole units wide
    };
    for (const auto& c : cases) {
        container.Show(host::Texture::Solid(c.width, c.height, host::Color::White()));
        scene.RunFrames(3);
        const host::Vector2 size = picture.Transform().Size();
        EXPECT_NEAR(size.x, c.expected.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.expected.y, 0.01f) << c.width << "x" << c.height;
    }
}

}  // namespace
