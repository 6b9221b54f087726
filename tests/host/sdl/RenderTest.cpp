/*
 * Builds small scenes on the fixture's 200 x 200 white screen, runs a frame and checks chosen
 * pixels of the result. Boxes are placed in canvas units with y up, while pixels are read by
 * window row counted from the top, so Row converts between the two. Most probes come in pairs on
 * either side of an edge, and white stands for nothing drawn, because it is the clear colour.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SdlFixture.h"
#include "host/core/Log.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/Outline.h"
#include "host/gui/RectMask.h"
#include "host/gui/Sprite.h"
#include "host/gui/Text.h"
#include "host/sdl/PictureLoader.h"

using host::Color;
using host::Vector2;

namespace {

const Rgb WHITE{255, 255, 255};
const Rgb RED{255, 0, 0};
const Rgb BLUE{0, 0, 255};

struct RenderTest : SdlFixture {};

// Canvas (x, y-up) to window rows: a 200-pixel screen at scale 1.
int Row(float canvasY) {
    // A canvas height is a line between two rows, and this returns the row just below it. For a
    // box from y 30 to 70, Row(70) is 130, its top row, and Row(30) is 170, the first row under
    // it; its bottom row is therefore Row(30) - 1.
    return 200 - int(canvasY);
}

TEST_F(RenderTest, ColouredRectangleLandsWhereItBelongsInTheWrittenPng) {
    ColorBox("Red", nullptr, {20, 30}, {50, 40}, Color::Red());
    host->RunFrame(host::Scene::FIXED_STEP);
    const auto file = std::filesystem::path(testing::TempDir()) / "sdl-render-rect.png";
    // Goes through the file and the PNG loader, where the other tests read the frame back
    // directly.
    ASSERT_TRUE(host->SaveScreenshot(file));
    const auto png = host::sdl::LoadPicture(file);
    ASSERT_EQ(png->Width(), 200);
    ASSERT_EQ(png->Height(), 200);
    // Window rows 130 to 169 (y-up 30 to 69), columns 20 to 69.
    EXPECT_EQ(PixelAt(*png, 20, Row(69) - 1), RED);
    EXPECT_EQ(PixelAt(*png, 69, Row(30) - 1), RED);
    EXPECT_EQ(PixelAt(*png, 45, 150), RED);
    // Columns 19 and 70 and rows 129 and 170 lie one pixel outside the box, so a shift or a size
    // error of a single pixel fails.
    EXPECT_EQ(PixelAt(*png, 19, 150), WHITE);
    EXPECT_EQ(PixelAt(*png, 70, 150), WHITE);
    EXPECT_EQ(PixelAt(*png, 45, Row(70) - 1), WHITE);
    EXPECT_EQ(PixelAt(*png, 45, Row(30)), WHITE);
}

TEST_F(RenderTest, LaterSiblingsDrawOverEarlierOnes) {
    ColorBox("Under", nullptr, {10, 10}, {100, 100}, Color::Red());
    ColorBox("Over", nullptr, {50, 50}, {100, 100}, {0, 0, 1, 1});
    const auto frame = Frame();
    // Only the first box covers (30, 30); the second starts at 50. At (80, 80) they overlap and
    // the later one must win.
    EXPECT_EQ(PixelAt(*frame, 30, Row(30)), RED);
    EXPECT_EQ(PixelAt(*frame, 80, Row(80)), BLUE);
}

TEST_F(RenderTest, TextIsDrawnInsideItsLabelsRectangle) {
    host::Object& box = Box("Label", nullptr, {40, 80}, {120, 40});
    auto& label = box.AddComponent<host::Label>();
    label.SetText("Hallo <b>wereld</b>");
    label.SetFontSize(16);
    label.SetAlignment(host::TextAnchor::MiddleCenter);
    const auto frame = Frame();
    // The rectangle: columns 40 to 159, rows 80 to 119 on the window.
    const int inside = DarkPixels(*frame, 40, 80, 160, 120);
    // Also keeps the next checks meaningful: with no ink at all the comparison would be 0 with 0,
    // and the ratio would divide by zero.
    EXPECT_GT(inside, 60);
    EXPECT_EQ(DarkPixels(*frame, 0, 0, 200, 200), inside) << "ink outside the label";
    // Centred: about as much ink left of the middle as right of it.
    const int left = DarkPixels(*frame, 40, 80, 100, 120);
    EXPECT_NEAR(double(left) / inside, 0.5, 0.15);
}

TEST_F(RenderTest, WrappedLinesStackDownTheRectangle) {
    host::Object& box = Box("Label", nullptr, {10, 20}, {90, 160});
    auto& label = box.AddComponent<host::Text>();
    label.SetText("een twee drie vier vijf zes");
    label.SetFontSize(16);
    const auto frame = Frame();
    // Must hold before the first line's height is read below.
    ASSERT_GE(label.CurrentLayout().lines.size(), 3u);
    const float lineHeight = label.CurrentLayout().lines[0].height;
    // Every laid-out line has ink in its own band; nothing crosses the right
    // edge, because lines were broken with the widths they are drawn at.
    for (std::size_t i = 0; i < label.CurrentLayout().lines.size(); ++i) {
        // The box spans y 20 to 180, so its top edge is window row 20 and the lines are stacked
        // down from there.
        const int top = 20 + int(float(i) * lineHeight);
        EXPECT_GT(DarkPixels(*frame, 10, top, 100, top + int(lineHeight)), 20) << "line " << i;
    }
    EXPECT_EQ(DarkPixels(*frame, 100, 0, 200, 200), 0);
}

TEST_F(RenderTest, MaskClipsAChildOff) {
    host::Object& viewport = Box("Viewport", nullptr, {50, 50}, {60, 60});
    viewport.AddComponent<host::RectMask>();
    // The offset counts from the viewport's corner, so the content covers 30 to 180 on both axes,
    // while the mask leaves only 50 to 110 of it. The white probes below all lie inside the
    // content and outside the mask.
    ColorBox("Content", &viewport, {-20, -20}, {150, 150}, Color::Red());
    ColorBox("Outside", nullptr, {150, 150}, {20, 20}, {0, 0, 1, 1});
    const auto frame = Frame();
    EXPECT_EQ(PixelAt(*frame, 55, Row(55)), RED);
    // The top right pixel still inside the mask: column 109, row 90.
    EXPECT_EQ(PixelAt(*frame, 109, Row(109) - 1), RED);
    EXPECT_EQ(PixelAt(*frame, 40, Row(80)), WHITE) << "left of the mask";
    EXPECT_EQ(PixelAt(*frame, 120, Row(80)), WHITE) << "right of the mask";
    EXPECT_EQ(PixelAt(*frame, 80, Row(115)), WHITE) << "above the mask";
    EXPECT_EQ(PixelAt(*frame, 160, Row(160)), BLUE) << "the clip ended with the mask";
}

TEST_F(RenderTest, GroupOpacityHalvesAColour) {
    host::Object& group = Box("Group", nullptr, {0, 0}, {200, 200});
    group.AddComponent<host::CanvasGroup>().SetAlpha(0.5f);
    ColorBox("Black", &group, {10, 10}, {50, 50}, Color::Black());
    host::Object& inner = Box("Inner", &group, {100, 100}, {50, 50});
    inner.AddComponent<host::CanvasGroup>().SetAlpha(0.5f);
    ColorBox("Quarter", &inner, {0, 0}, {50, 50}, Color::Black());
    const auto frame = Frame();
    // Half-opaque black over white leaves 255 x 0.5, about 128. The nested box has opacity 0.5 x
    // 0.5 = 0.25 and leaves 255 x 0.75, about 191. The comparison is approximate because blending
    // rounds.
    EXPECT_TRUE(Near(PixelAt(*frame, 30, Row(30)), {128, 128, 128}))
        << PixelAt(*frame, 30, Row(30));
    // Groups multiply: a quarter of black over white.
    EXPECT_TRUE(Near(PixelAt(*frame, 120, Row(120)), {191, 191, 191}))
        << PixelAt(*frame, 120, Row(120));
}

TEST_F(RenderTest, ZRotationTurnsAnImageAboutItsPivot) {
    host::Object& arrow = Box("Arrow", nullptr, {95, 70}, {10, 60});
    arrow.Transform().SetPivot({0.5f, 0.5f});
    // With the pivot in the middle this puts the centre at (100, 100), so the box covers x 95 to
    // 105 and y 70 to 130. After a quarter turn the two ranges change places.
    arrow.Transform().SetAnchoredPosition({100, 100});
    arrow.AddComponent<host::Image>().SetColor(Color::Red());
    const auto upright = Frame();
    EXPECT_EQ(PixelAt(*upright, 100, Row(125)), RED);
    EXPECT_EQ(PixelAt(*upright, 125, Row(100)), WHITE);
    arrow.Transform().SetLocalRotation(90);
    const auto turned = Frame();
    EXPECT_EQ(PixelAt(*turned, 100, Row(125)), WHITE);
    EXPECT_EQ(PixelAt(*turned, 125, Row(100)), RED);
    // Red at both 75 and 125 shows that the turn is about the middle; about an end, the bar would
    // reach to one side only.
    EXPECT_EQ(PixelAt(*turned, 75, Row(100)), RED);
}

TEST_F(RenderTest, SlicedSpriteKeepsRoundCornersAtAnySize) {
    const auto tile = host::Sprite::RoundedRect(12);
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "filled" : "hollow");
        host::Object& box = Box("Tile", nullptr, {20, 20}, {160, 100});
        auto& image = box.AddComponent<host::Image>();
        image.SetSprite(tile);
        image.SetType(host::ImageType::Sliced);
        image.SetFillCenter(fill);
        image.SetColor({0, 0, 1, 1});
        const auto frame = Frame();
        // Window rectangle: columns 20..179, rows 80..179.
        EXPECT_EQ(PixelAt(*frame, 20, 80), WHITE) << "corner cut round";
        EXPECT_EQ(PixelAt(*frame, 179, 179), WHITE) << "corner cut round";
        EXPECT_EQ(PixelAt(*frame, 100, 81), BLUE) << "top edge";
        EXPECT_EQ(PixelAt(*frame, 21, 130), BLUE) << "left edge";
        // Eight pixels in from both edges is within the arc. It is blue in the hollow tile too,
        // because only the centre piece is left out.
        EXPECT_EQ(PixelAt(*frame, 28, 88), BLUE) << "inside a corner";
        EXPECT_EQ(PixelAt(*frame, 100, 130), fill ? BLUE : WHITE) << "middle";
        // Both passes use the same place: a filled tile that was still there would show through
        // the middle of the hollow one.
        scene.Destroy(box);
        scene.RunFrame();  // gone at the end of a frame
    }
}

TEST_F(RenderTest, OutlineDrawsAroundTheGraphic) {
    // White on a white screen, so any red must come from the outline.
    host::Image& image = ColorBox("Box", nullptr, {50, 50}, {100, 100}, Color::White());
    auto& outline = image.GetObject().AddComponent<host::Outline>();
    outline.SetEffectColor(Color::Red());
    outline.SetEffectDistance({4, 4});
    const auto frame = Frame();
    // The outline reaches 4 pixels out, to column 46: column 48 is within it and column 44 is
    // beyond.
    EXPECT_EQ(PixelAt(*frame, 48, 100), RED) << "left of the graphic";
    EXPECT_EQ(PixelAt(*frame, 151, 100), RED) << "right of the graphic";
    EXPECT_EQ(PixelAt(*frame, 100, 100), WHITE) << "the graphic drawn over its outline";
    EXPECT_EQ(PixelAt(*frame, 44, 100), WHITE) << "beyond the outline";
}

TEST_F(RenderTest, TexturedImageIsTintedAndAMissingPictureDrawsNothing) {
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);  // white, opaque
    auto sprite = host::Sprite::FromTexture(host::Texture::Create(4, 4, std::move(pixels)));
    // The image colour multiplies the texture, so white pixels come out in the pure tint.
    ColorBox("Tinted", nullptr, {10, 10}, {40, 40}, Color::Red()).SetSprite(sprite);
    // Opened before the load, which is where the one warning comes from; drawing the empty sprite
    // must not add another.
    host::LogCapture capture;
    auto missing = host::Sprite::FromTexture(host::sdl::LoadPicture("/nonexistent/kaart.png"));
    ColorBox("Missing", nullptr, {100, 100}, {40, 40}, Color::Red()).SetSprite(missing);
    const auto frame = Frame();
    EXPECT_EQ(PixelAt(*frame, 30, Row(30)), RED);
    // The image is coloured red, yet an empty picture must not fall back to a plain red rectangle.
    EXPECT_EQ(PixelAt(*frame, 120, Row(120)), WHITE);
    EXPECT_EQ(capture.Messages(host::LogLevel::Warning).size(), 1u);
}

}  // namespace
