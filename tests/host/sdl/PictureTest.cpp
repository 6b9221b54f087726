#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlFixture.h"
#include "host/core/Log.h"
#include "host/io/Resources.h"
#include "host/sdl/PictureLoader.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlSession.h"

namespace {

namespace fs = std::filesystem;

// A 3 x 2 picture: red, green, blue over white, black, half-transparent grey.
std::shared_ptr<const host::Texture> Sample() {
    return host::Texture::Create(3, 2, {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,  //
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128});
}

fs::path Temp(const std::string& name) {
    return fs::path(testing::TempDir()) / name;
}

struct PictureTest : ::testing::Test {
    host::sdl::SdlSession session{true};
};

TEST_F(PictureTest, PngKeepsEveryPixelAndItsAlpha) {
    const fs::path file = Temp("sdl-picture.png");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), file));
    const auto loaded = host::sdl::LoadPicture(file);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), Sample()->Pixels());
}

TEST_F(PictureTest, JpegDecodesToNearlyTheSameColours) {
    // A flat 16 x 16 orange square survives JPEG's loss almost unchanged.
    const auto orange = host::Texture::Solid(16, 16, {1, 0.5f, 0, 1});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(orange->Pixels().data()), 16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
    const fs::path file = Temp("sdl-picture.jpg");
    ASSERT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    const auto loaded = host::sdl::LoadPicture(file);
    ASSERT_EQ(loaded->Width(), 16);
    const host::Color c = loaded->PixelAt(8, 8);
    EXPECT_NEAR(c.r, 1.0f, 0.03f);
    EXPECT_NEAR(c.g, 0.5f, 0.03f);
    EXPECT_NEAR(c.b, 0.0f, 0.03f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST_F(PictureTest, MissingOrBrokenPicturesAreAWarningAndAnEmptyPicture) {
    const fs::path broken = Temp("sdl-broken.png");
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
    const fs::path empty = Temp("sdl-empty.jpg");
    std::ofstream(empty, std::ios::binary).flush();
    for (const fs::path& file : {Temp("sdl-no-such-picture.png"), broken, empty}) {
        SCOPED_TRACE(file.string());
        host::LogCapture capture;
        const auto loaded = host::sdl::LoadPicture(file);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->Empty());
        ASSERT_EQ(capture.Messages(host::LogLevel::Warning).size(), 1u);
        EXPECT_NE(capture.Messages(host::LogLevel::Warning)[0].find(file.string()),
                  std::string::npos);
    }
    host::LogCapture capture;
    EXPECT_TRUE(host::sdl::DecodePicture("garbage", "Vragen\\kaart")->Empty());
    EXPECT_TRUE(host::sdl::DecodePicture("", "Vragen\\leeg")->Empty());
    EXPECT_EQ(capture.Messages(host::LogLevel::Warning).size(), 2u);
}

TEST_F(PictureTest, DecodesPicturesFromBytes) {
    const fs::path file = Temp("sdl-bytes.png");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(host::sdl::DecodePicture(bytes, "sample")->Pixels(), Sample()->Pixels());
}

}  // namespace

namespace {

struct AttachedPictureTest : SdlFixture {};

TEST_F(AttachedPictureTest, SceneDecodesPicturesByKeyThroughTheHost) {
    const fs::path root = Temp("sdl-resources");
    fs::create_directories(root / "Vragen");
    ASSERT_TRUE(host::sdl::WritePng(*Sample(), root / "Vragen" / "kaart.png"));
    std::ofstream(root / "Vragen" / "kapot.png", std::ios::binary) << "not a picture";
    const host::Resources resources(root);
    host::GuiSystem& gui = host::GuiSystem::Of(scene);

    const auto picture = gui.LoadPicture(resources, "Vragen\\kaart");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixels(), Sample()->Pixels());

    host::LogCapture capture;
    EXPECT_EQ(gui.LoadPicture(resources, "Vragen\\kapot"), nullptr);
    EXPECT_FALSE(capture.Messages(host::LogLevel::Warning).empty());

    // Without the host, no decoder is left behind to call into SDL_image.
    host->Detach();
    capture.Clear();
    EXPECT_EQ(gui.LoadPicture(resources, "Vragen\\kapot"), nullptr);
    ASSERT_EQ(capture.Messages(host::LogLevel::Warning).size(), 1u);
    EXPECT_NE(capture.Messages(host::LogLevel::Warning)[0].find("no picture decoder"),
              std::string::npos);
}

}  // namespace
