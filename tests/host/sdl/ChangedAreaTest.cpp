/*
 * Checks that redrawing just the changed part of a frame leaves the pixels a full redraw would.
 * The fixture runs a frame, captures it, then has the renderer draw the same list again and
 * captures that for comparison. One test puts a mixed scene through a table of changes and
 * compares the two captures byte by byte. The other reads the renderer's last drawn area after
 * single changes and checks its bounds. Both depend on frame order, since each frame is measured
 * against the one before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/RectMask.h"
#include "host/gui/Sprite.h"
#include "host/sdl/ChangedArea.h"

using host::Color;
using host::sdl::PixelBox;

namespace {

// The headless host keeps its pixels, so it draws each frame again only
// where it changed.
struct ChangedAreaTest : SdlFixture {
    // Runs a frame; the pixels it left, and the same list drawn whole.
    std::pair<std::shared_ptr<const host::Texture>, std::shared_ptr<const host::Texture>>
    FrameAndWhole() {
        // The first capture must be taken before Draw is called again, because that call paints
        // over the pixels the host keeps. The next frame then builds on the whole drawing, so an
        // error in one frame isn't carried into the next comparison.
        host->RunFrame(host::Scene::FIXED_STEP);
        auto drawn = host->Capture();
        host::sdl::SdlRenderer& renderer = host->Renderer();
        renderer.Draw(renderer.LastList());
        return {drawn, host->Capture()};
    }

    // A picture with detail in every pixel, so that a copy sampled from
    // another place shows.
    static std::shared_ptr<const host::Sprite> Picture() {
        // Red follows x, green follows y and blue their exclusive or: pixel (3, 5) is 48, 80, 96.
        // The largest value is 15 * 16 = 240, which still fits a byte. Alpha 200 leaves the
        // picture translucent, so painting it twice over old pixels shows as well.
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.insert(pixels.end(), {std::uint8_t(x * 16), std::uint8_t(y * 16),
                                             std::uint8_t((x ^ y) * 16), std::uint8_t(200)});
        return host::Sprite::FromTexture(host::Texture::Create(16, 16, std::move(pixels)));
    }
};

// Every kind of thing a screen draws, moved, turned, faded, changed and
// removed frame by frame: what is drawn again only where it changed is
// what drawing the whole frame gives, pixel for pixel.
TEST_F(ChangedAreaTest, DrawingOnlyWhatChangedGivesTheWholeFramesPixels) {
    ColorBox("Header", nullptr, {0, 170}, {200, 30}, {0.1f, 0.2f, 0.4f, 1});
    host::Object& viewport = Box("Viewport", nullptr, {10, 10}, {180, 150});
    viewport.AddComponent<host::RectMask>();
    host::Object& content = Box("Content", &viewport, {0, 0}, {180, 150});
    auto& group = content.AddComponent<host::CanvasGroup>();
    ColorBox("Card", &content, {5, 5}, {170, 140}, {1, 1, 1, 0.8f});
    host::Image& tile = ColorBox("Tile", &content, {15, 90}, {150, 40}, {0.2f, 0.5f, 0.9f, 1});
    tile.SetSprite(host::Sprite::RoundedRect(10));
    tile.SetType(host::ImageType::Sliced);
    // 16 x 16 pixels stretched to 57 x 43 is no whole-number scale, so a redraw that samples from
    // a slightly different place gives other colours.
    host::Image& picture = ColorBox("Picture", &content, {20, 20}, {57, 43}, Color::White());
    picture.SetSprite(Picture());
    host::Object& label = Box("Label", &content, {90, 20}, {80, 60});
    auto& text = label.AddComponent<host::Label>();
    text.SetText("Vraag 1 van 7");
    text.SetFontSize(14);
    host::Object& arrow = Box("Arrow", nullptr, {150, 40}, {8, 30});
    // Turns go round the pivot, so the middle keeps the arrow in place while its corners sweep
    // outside its upright box.
    arrow.Transform().SetPivot({0.5f, 0.5f});
    arrow.AddComponent<host::Image>().SetSprite(Picture());

    // The steps share one scene and nothing is reset between them, so their order matters. The
    // second slide ends at 140 - 23.7 * 4 = 45.2, and the content stays there for the later steps;
    // the fade likewise leaves the group at alpha 0.4. The tile is hidden on frames 0, 2 and 4 and
    // shown on 1 and 3.
    const std::vector<std::pair<std::string, std::function<void(int)>>> steps = {
        {"nothing changes", [](int) {}},
        {"the content slides sideways by fractions of a pixel",
         [&](int i) {
             content.Transform().SetAnchoredPosition({-37.3f * float(i), 0});
         }},
        {"the content slides in from the right",
         [&](int i) {
             content.Transform().SetAnchoredPosition({140 - 23.7f * float(i), 0});
         }},
        {"a turned picture turns further",
         [&](int i) { arrow.Transform().SetLocalRotation(17.0f * float(i)); }},
        {"the group fades", [&](int i) { group.SetAlpha(1.0f - 0.15f * float(i)); }},
        {"the text changes",
         [&](int i) { text.SetText("Vraag " + std::to_string(i + 2) + " van 7"); }},
        {"the picture grows across the clip's edge",
         [&](int i) {
             // The width runs from 57 to 57 + 31.5 * 4 = 183, more than the 180 of the masked
             // viewport.
             picture.Transform().SetSizeDelta({57 + 31.5f * float(i), 43});
         }},
        {"the tile goes and comes back", [&](int i) { tile.GetObject().SetActive(i % 2 == 1); }},
    };
    // Gets the first frame, which is drawn whole, out of the way, so that the loop compares
    // partial ones.
    FrameAndWhole();
    for (const auto& [what, step] : steps)
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(what + ", frame " + std::to_string(i));
            step(i);
            const auto [drawn, whole] = FrameAndWhole();
            int differing = 0;
            // Four bytes make one pixel, so a pixel counts once however many of its channels
            // differ.
            for (std::size_t p = 0; p < drawn->Pixels().size(); p += 4)
                differing +=
                    !std::equal(&drawn->Pixels()[p], &drawn->Pixels()[p] + 4, &whole->Pixels()[p]);
            ASSERT_EQ(differing, 0) << "pixels that differ from the frame drawn whole";
        }
}

TEST_F(ChangedAreaTest, OnlyTheChangedPartIsDrawnAgain) {
    ColorBox("Header", nullptr, {0, 170}, {200, 30}, {0.1f, 0.2f, 0.4f, 1});
    host::Image& box = ColorBox("Box", nullptr, {20, 20}, {30, 30}, Color::Red());
    host->RunFrame(host::Scene::FIXED_STEP);
    const host::sdl::SdlRenderer& renderer = host->Renderer();
    EXPECT_EQ(renderer.LastArea(), (PixelBox{0, 0, 200, 200})) << "the first frame is whole";

    host->RunFrame(host::Scene::FIXED_STEP);
    EXPECT_TRUE(renderer.LastArea().Empty()) << "a frame that changes nothing draws nothing";

    // Window rows are y-down: the box covers rows 150..179, then 140..169.
    box.Transform().SetAnchoredPosition({30, 30});
    host->RunFrame(host::Scene::FIXED_STEP);
    // Columns 20..49 and 30..59 join to 20..59, rows 150..179 and 140..169 to 140..179: 40 by 40
    // from (20, 140).
    EXPECT_EQ(renderer.LastArea(), (PixelBox{20, 140, 40, 40})) << "where it was and where it is";

    // A picture stretched over the changed part is drawn again whole.
    host::Image& picture = ColorBox("Picture", nullptr, {100, 20}, {80, 80}, Color::White());
    picture.SetSprite(Picture());
    // Draws the new picture in a frame of its own, so that the next area comes from the box's move
    // alone.
    host->RunFrame(host::Scene::FIXED_STEP);
    box.Transform().SetAnchoredPosition({110, 30});
    host->RunFrame(host::Scene::FIXED_STEP);
    // The picture covers columns and rows 100..179, and the area must reach at least one pixel
    // past it on each side: from 99 up to, not including, 181. These are inequalities because the
    // area also has to take in the place the box left.
    const PixelBox area = renderer.LastArea();
    EXPECT_LE(area.x, 99);
    EXPECT_GE(area.x + area.width, 181);
    EXPECT_LE(area.y, 99);
    EXPECT_GE(area.y + area.height, 181);
    EXPECT_GE(area.y, 90) << "the header is left alone";
}

}  // namespace
