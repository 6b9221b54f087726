#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/DemoScene.h"
#include "host/scene/Scene.h"
#include "host/sdl/PictureLoader.h"
#include "host/sdl/SceneRunner.h"
#include "tests/support/Pixels.h"

namespace {

using testsupport::PixelAt;
using testsupport::Rgb;

// The demo driven by a script, headless, the way the executable runs it.
TEST(DemoTest, ScriptTapsAButtonTypesANameAndTakesAScreenshot) {
    host::Scene scene;
    app::BuildDemoScene(scene);
    const auto folder = std::filesystem::path(testing::TempDir()) / "sdl-demo";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "demo.png");
    std::istringstream script(
        "frames 2\nclick Start\nclick Start\ndump\ntype Ann<b>\ndump\nclick Hoofdstukken\n"
        "wait 0.5\nscreenshot demo.png\n");
    std::ostringstream out;
    host::sdl::RunOptions options;
    options.host.headless = true;
    options.screenshotFolder = folder;

    std::unique_ptr<host::sdl::SdlHost> host = host::sdl::SdlHost::Create(options.host);
    ASSERT_TRUE(host);
    host->Attach(scene);
    host::ScriptDriver::Options driver;
    driver.screenshot = host::sdl::MakeScreenshotHook(*host);
    driver.screenshotFolder = folder;
    const int code = host::ScriptDriver(scene, script, out, std::move(driver)).Run();
    EXPECT_EQ(code, 0) << out.str();

    const std::string dumps = out.str();
    EXPECT_NE(dumps.find("\"Start: 2 keer\""), std::string::npos) << dumps;
    // The name shows literally, markup and all.
    EXPECT_NE(dumps.find("\"Hallo, Ann<b>!\""), std::string::npos) << dumps;

    const auto shot = host::sdl::LoadPicture(folder / "demo.png");
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);
    // The Start button's yellow tile, 360 to 440 units down the middle.
    EXPECT_EQ(PixelAt(*shot, 100, 400), (Rgb{255, 235, 4}));
    // The fold-out list is open below its header (a dark panel, not the
    // background).
    EXPECT_NE(PixelAt(*shot, 60, 900), PixelAt(*shot, 10, 900));
}

}  // namespace
