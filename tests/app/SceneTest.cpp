/*
 * Builds the app's main scene on a small content database, runs frames and checks which panels
 * show, then checks how PictureFit sizes pictures in a layout row. The stored player name decides
 * the first screen, so a test that needs one stores it before building. Layout and visibility are
 * read only after frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "app/PictureFit.h"
#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/LayoutGroup.h"
#include "host/scene/Scene.h"
#include "storage/PlayerName.h"
#include "tests/support/EditionFixture.h"

namespace {

// The edition fixture with one theme and chapter.
class AppScene : public testsupport::EditionFixture {
protected:
    // The base fixture is set up first, since Load relies on it. The 540-unit width set here is
    // what the picture test's numbers are based on.
    void SetUp() override {
        EditionFixture::SetUp();
        Load("1,Taal,#7b1fa2,1\n", "11,Spelling,1,1\n", "");
        scene.SetScreenSize({540, 960});
    }

    host::Scene scene;
};

// Checks outside the project find the screens by these names.
TEST_F(AppScene, PanelsCarryTheirFixedNamesAndTheLoginComesFirst) {
    const app::MainScene parts = app::BuildMainScene(scene, db);
    scene.RunFrame();
    std::vector<std::string> names;
    for (const auto& panel : *parts.panels->panels) names.push_back(panel->GetObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "LoginPanel", "ThemePanel", "ChapterPanel", "QuestionPanel", "ResultPanel",
                         "ResultsOverviewPanel", "ReviewPanel", "SettingsPanel"}));
    EXPECT_EQ(parts.dialog->GetObject().Name(), "ChoicePanel");
    // Exactly one panel may show, so a second one left visible fails this too.
    EXPECT_EQ(app::VisiblePanelNames(scene), std::vector<std::string>{"LoginPanel"});
    EXPECT_FALSE(parts.footer->ActiveSelf());
}

TEST_F(AppScene, AStoredNameStartsOnTheThemesWithTheFooter) {
    // Has to come before the build, which picks the starting panel.
    storage::SetPlayerName("Bo");
    const app::MainScene parts = app::BuildMainScene(scene, db);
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
    // Stretched over the canvas width less 48, so 540 - 48 = 492, the same figure as the preferred
    // and maximum width below. The height of 10 is far under minHeight, which makes this the case
    // with no room given.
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

    // At 170 high the square is 170 wide. The 380x120 picture would need 538 wide, so the width
    // stops at 492 and the height drops to about 155.4. The 220x320 one comes to 116.875 wide, is
    // cut to 116, and its height follows from that, about 168.7.
    const struct {
        int width, height;
        host::Vector2 expected;
    } cases[] = {
        {300, 300, {170, 170}},
        {380, 120, {492, 492.0f * 120 / 380}},
        {220, 320, {116, 116.0f * 320 / 220}},  // whole units wide
    };
    for (const auto& c : cases) {
        // The same container takes each picture in turn, so a size left over from the previous one
        // would show up as a failure.
        container.Show(host::Texture::Solid(c.width, c.height, host::Color::White()));
        scene.RunFrames(3);
        const host::Vector2 size = picture.Transform().Size();
        // Close enough to tell 116 from 116.875.
        EXPECT_NEAR(size.x, c.expected.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.expected.y, 0.01f) << c.width << "x" << c.height;
    }
}

}  // namespace
