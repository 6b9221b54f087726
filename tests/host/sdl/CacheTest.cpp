/*
 * Watches the renderer's text and texture caches through their counters while a real host draws
 * frames. Each test changes one thing in the scene, runs frames so that the change reaches the
 * renderer, and then compares the counts of rasterised runs, uploads or live entries. Pixel checks
 * on captured frames make sure that a cached or rebuilt entry is really drawn. The last test
 * empties both caches with a device reset and expects the next frame to fill them again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "host/gui/Sprite.h"

using host::Color;

namespace {

struct CacheTest : SdlFixture {};

TEST_F(CacheTest, ALabelIsRasterisedOnlyWhenItsRunsChange) {
    host::Object& box = Box("Label", nullptr, {10, 10}, {180, 100});
    auto& label = box.AddComponent<host::Label>();
    label.SetText("Vraag 1 van 5");
    label.SetFontSize(18);
    host::sdl::TextCache& texts = host->Renderer().Texts();

    host->RunFrame(host::Scene::FIXED_STEP);
    std::size_t first = texts.RasterizeCount();
    EXPECT_EQ(first, 1u);
    host->RunFrames(5);
    box.Transform().SetAnchoredPosition({20, 20});  // moving is not a change of text
    label.SetAlpha(0.5f);                           // nor is a fade: alpha is applied at drawing
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(texts.RasterizeCount(), first);

    // Unlike alpha, the colour belongs to the run, so a new colour costs one new rasterisation.
    label.SetColor(Color::Red());
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(texts.RasterizeCount(), first + 1);
    const auto frame = host->Capture();
    int red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgb c = PixelAt(*frame, x, y);
            // The label is still at alpha 0.5, so pure red over white comes out near (255, 127,
            // 127). The bound of 200 lets that in and keeps the white background out.
            if (c.r == 255 && c.g < 200 && c.b < 200) ++red;
        }
    EXPECT_GT(red, 20) << "the label is drawn in its new colour";
    first = texts.RasterizeCount();

    label.SetText("Vraag 2 van 5");
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(texts.RasterizeCount(), first + 1);
    label.SetFontSize(24);
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(texts.RasterizeCount(), first + 2);
    // A narrower rectangle wraps the text into new runs.
    box.Transform().SetSizeDelta({70, 100});
    host->RunFrame(host::Scene::FIXED_STEP);
    // Only a lower bound, because the number of runs depends on where the font makes the text
    // wrap.
    EXPECT_GT(texts.RasterizeCount(), first + 2);
}

TEST_F(CacheTest, EmptyTextDrawsNothingAndIsNotRetried) {
    host::Object& box = Box("Label", nullptr, {10, 10}, {180, 100});
    box.AddComponent<host::Label>().SetText("");
    const auto frame = Frame();
    host->RunFrames(3);
    // Still zero after several frames, so an empty text is not taken for a missing entry and tried
    // again each time.
    EXPECT_EQ(host->Renderer().Texts().RasterizeCount(), 0u);
    EXPECT_EQ(DarkPixels(*frame, 0, 0, 200, 200), 0);
}

TEST_F(CacheTest, RunsNotDrawnForAWhileAreFreed) {
    host::Object& box = Box("Label", nullptr, {10, 10}, {180, 100});
    box.AddComponent<host::Label>().SetText("Tijdelijk");
    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_EQ(host->Renderer().Texts().Size(), 1u);
    // An inactive label is no longer drawn, so its run starts to age; two frames more than the
    // limit leave room for the frame in which it is dropped.
    box.SetActive(false);
    host->RunFrames(int(host::sdl::TextCache::KEEP_FRAMES) + 2);
    EXPECT_EQ(host->Renderer().Texts().Size(), 0u);
}

TEST_F(CacheTest, PicturesAreUploadedOnceAndFreedWithTheirTexture) {
    auto sprite = host::Sprite::FromTexture(host::Texture::Solid(8, 8, Color::Red()));
    host::Image& a = ColorBox("A", nullptr, {10, 10}, {40, 40}, Color::White());
    host::Image& b = ColorBox("B", nullptr, {60, 10}, {40, 40}, Color::White());
    a.SetSprite(sprite);
    b.SetSprite(sprite);
    host->RunFrames(3);
    host::sdl::TextureCache& textures = host->Renderer().Textures();
    // Two images share one sprite over three frames, and that still makes one upload.
    EXPECT_EQ(textures.UploadCount(), 1u);
    // Both images and the local pointer must let go of the sprite before its texture can be freed.
    a.SetSprite(nullptr);
    b.SetSprite(nullptr);
    sprite.reset();
    host->RunFrames(70);  // past a sweep
    EXPECT_EQ(textures.Size(), 0u);
}

}  // namespace

namespace {

struct DeviceResetTest : SdlFixture {};

TEST_F(DeviceResetTest, LostTexturesAreMadeAgainAndTheFrameStillShows) {
    auto sprite = host::Sprite::FromTexture(host::Texture::Solid(8, 8, {0, 0, 1, 1}));
    ColorBox("Picture", nullptr, {10, 10}, {40, 40}, Color::White()).SetSprite(sprite);
    host::Object& box = Box("Label", nullptr, {60, 60}, {130, 60});
    box.AddComponent<host::Label>().SetText("Na een pauze");
    host->RunFrame(host::Scene::FIXED_STEP);
    const std::size_t rasterised = host->Renderer().Texts().RasterizeCount();

    // SDL sends this event when the device's textures are lost, so what the caches hold can no
    // longer be drawn.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    host->HandleEvent(reset);
    EXPECT_EQ(host->Renderer().Textures().Size(), 0u);
    EXPECT_EQ(host->Renderer().Texts().Size(), 0u);
    // Nothing in the scene itself changed, so without this request an idle host would leave the
    // picture undrawn.
    EXPECT_TRUE(scene.NeedsAnotherFrame());

    const auto frame = Frame();
    // Captured rows count from the top: the box covers 10 to 50 from the bottom, and row 170 of
    // 200 lies inside it.
    EXPECT_EQ(PixelAt(*frame, 30, 170), (Rgb{0, 0, 255}));
    EXPECT_GT(DarkPixels(*frame, 60, 80, 190, 140), 20);
    // The counter runs on across the reset: one upload before it and one after.
    EXPECT_EQ(host->Renderer().Textures().UploadCount(), 2u);
    EXPECT_EQ(host->Renderer().Texts().RasterizeCount(), rasterised + 1);
}

}  // namespace
