/*
 * Builds small scenes through the fixture and checks the image commands that come out: order,
 * pixel rectangles, colours, borders, and when a new frame is asked for. Gui().BuildDrawList()
 * gives a list from the present state without running a frame, while renderer->LastList() holds
 * what the last frame handed over, so RunFrame must come first. Either list goes through Images,
 * and the tests index the result by draw order. Boxes are placed in canvas units with y going up;
 * expected rectangles are window pixels, two to a unit, with y going down.
 */
#include "GuiFixture.h"
#include "host/gui/GuiTweens.h"
#include "host/gui/Outline.h"

using namespace host;

namespace {

// The tolerance absorbs float rounding from scaling and flipping. A failure is reported at a line
// in here, so the caller has to be found from the test's name.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Returns copies, so the result stays valid after a temporary draw list is gone. Other command
// kinds are dropped, so an index counts images only.
std::vector<ImageCommand> Images(const DrawList& list) {
    std::vector<ImageCommand> images;
    for (const DrawCommand& c : list.commands)
        if (const auto* image = std::get_if<ImageCommand>(&c)) images.push_back(*image);
    return images;
}

}  // namespace

TEST_F(GuiFixture, ImagesAreDrawnInWindowPixelsInSceneOrder) {
    Image& back = ImageBox("Back", nullptr, {10, 20}, {30, 40});
    back.SetColor(Color::Red());
    Image& child = ImageBox("Child", &back.GetObject(), {0, 0}, {10, 10});
    ImageBox("Front", nullptr, {0, 0}, {5, 5});
    scene.RunFrame();
    const auto images = Images(renderer->LastList());
    // ASSERT stops the test here, as the indexing below would run past the end if an image were
    // missing.
    ASSERT_EQ(images.size(), 3u);
    // 30 x 40 units at (10, 20) on the 2x canvas: y flipped from the top.
    ExpectRect(images[0].destination, {20, 800 - 120, 60, 80});
    EXPECT_EQ(images[0].color, Color::Red());
    EXPECT_EQ(images[0].texture, nullptr) << "no sprite: a colour fill";
    // The source id is the address of the Image component. Child at index 1 shows that a child is
    // drawn after its parent but before the parent's next sibling.
    EXPECT_EQ(images[1].sourceId, reinterpret_cast<std::uintptr_t>(&child));
    ExpectRect(images[2].destination, {0, 790, 10, 10});
    EXPECT_EQ(renderer->LastList().screenSize, (Vector2{400, 800}));
}

TEST_F(GuiFixture, RotationTurnsAboutThePivotClockwiseForTheScreen) {
    Image& arrow = ImageBox("Arrow", nullptr, {50, 50}, {20, 10});
    arrow.Transform().SetPivot({0.5f, 0.5f});
    arrow.Transform().SetLocalRotation(90);  // counter-clockwise in the scene
    const auto images = Images(Gui().BuildDrawList());
    ASSERT_EQ(images.size(), 1u);
    // The sign flips because y points down in the window.
    EXPECT_NEAR(images[0].angle, -90, 1e-3f);
    // The pivot sits at (50, 50) units = (100, 700) pixels; the unrotated
    // 40 x 20 pixel box is centred on it.
    ExpectRect(images[0].destination, {80, 690, 40, 20});
    // The centre is measured from the destination's own corner: half of 40 and half of 20.
    EXPECT_NEAR(images[0].center.x, 20, 1e-3f);
    EXPECT_NEAR(images[0].center.y, 10, 1e-3f);
}

TEST_F(GuiFixture, GroupOpacityMultipliesDownAndCanStartAfresh) {
    Object& panel = Box("Panel", nullptr, {0, 0}, {100, 100});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Object& inner = Box("Inner", &panel, {0, 0}, {50, 50});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = inner.AddComponent<Image>();
    image.SetColor({1, 1, 1, 0.8f});
    Image& loose = ImageBox("Loose", &inner, {0, 0}, {10, 10});
    CanvasGroup& own = loose.GetObject().AddComponent<CanvasGroup>();
    // Cuts Loose off from both groups above it; otherwise its alpha would be 0.25 instead of 1.
    own.SetIgnoreParentGroups(true);
    auto images = Images(Gui().BuildDrawList());
    ASSERT_EQ(images.size(), 2u);
    // Both groups multiply into the image's own alpha: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_FLOAT_EQ(images[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(images[1].color.a, 1);
    // Fully transparent graphics are left out of the list.
    own.SetAlpha(0);
    EXPECT_EQ(Images(Gui().BuildDrawList()).size(), 1u);
}

TEST_F(GuiFixture, SlicedSpritesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    Image& tile = ImageBox("Tile", nullptr, {0, 0}, {100, 20});
    tile.SetSprite(Sprite::RoundedRect(8));
    tile.SetType(ImageType::Sliced);
    auto images = Images(Gui().BuildDrawList());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].sliced);
    EXPECT_EQ(images[0].sourceBorders, (Borders{8, 8, 8, 8}));
    EXPECT_EQ(images[0].destinationBorders, (Borders{16, 16, 16, 16}));  // x2 canvas
    tile.Transform().SetSizeDelta({100, 10});                            // 20 px tall
    images = Images(Gui().BuildDrawList());
    // Two 16 pixel borders need 32 pixels but the height is 20, so that pair shrinks to 10 each.
    // The width is 200 pixels, so the other pair stays at 16.
    EXPECT_EQ(images[0].destinationBorders, (Borders{16, 10, 16, 10}));

    // The generated sprite is white with transparent outer corners.
    const Texture& texture = *tile.GetSprite()->texture;
    // Two borders of 8 leave a middle 2 pixels wide, so x = 9 below lies clear of the rounded
    // corners.
    EXPECT_EQ(texture.Width(), 18);
    EXPECT_EQ(texture.PixelAt(0, 0).a, 0);
    EXPECT_EQ(texture.PixelAt(9, 9), Color::White());
    EXPECT_EQ(texture.PixelAt(9, 0), Color::White()) << "edges are solid";
}

TEST_F(GuiFixture, OutlineDrawsFourShiftedCopiesUnderTheGraphic) {
    Image& image = ImageBox("Tile", nullptr, {10, 10}, {10, 10});
    image.SetColor({0, 1, 0, 0.5f});
    Outline& outline = image.GetObject().AddComponent<Outline>();
    outline.SetEffectColor(Color::Red());
    outline.SetEffectDistance({2, -2});
    const auto images = Images(Gui().BuildDrawList());
    ASSERT_EQ(images.size(), 5u);
    EXPECT_EQ(images[4].color, (Color{0, 1, 0, 0.5f})) << "the graphic itself on top";
    for (int i = 0; i < 4; ++i) {
        // The effect colour's alpha of 1 is multiplied by the graphic's 0.5.
        EXPECT_EQ(images[i].color, (Color{1, 0, 0, 0.5f})) << "graphic alpha taken";
        // A distance of 2 units is 4 pixels here. The absolute value leaves open which copy goes
        // to which side.
        EXPECT_FLOAT_EQ(std::abs(images[i].destination.x - images[4].destination.x), 4);
        EXPECT_FLOAT_EQ(std::abs(images[i].destination.y - images[4].destination.y), 4);
    }
}

TEST_F(GuiFixture, FramesDrawOnlyWhenARendererIsSetAndStateChanges) {
    Image& image = ImageBox("Image", nullptr, {0, 0}, {10, 10});
    scene.RunFrame();
    EXPECT_FALSE(scene.NeedsAnotherFrame()) << "a still screen needs no frame";
    image.SetColor(Color::Red());
    EXPECT_TRUE(scene.NeedsAnotherFrame());
    // Read after the colour change, so the difference below counts just the one frame that draws
    // it.
    const std::size_t before = renderer->FrameCount();
    scene.RunFrame();
    EXPECT_EQ(renderer->FrameCount(), before + 1);
    EXPECT_EQ(Images(renderer->LastList())[0].color, Color::Red());
}

TEST_F(GuiFixture, FadeAndSizeTweensAnimateUiState) {
    Image& image = ImageBox("Image", nullptr, {0, 0}, {10, 10});
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    CanvasGroup& group = image.GetObject().AddComponent<CanvasGroup>();
    TweenFade(group, 0, 0.2f);
    TweenFade(image, 0.5f, 0.2f).SetEase(Ease::Linear);
    bool sized = false;
    TweenSize(image.Transform(), {40, 30.5f}, 0.2f).OnComplete([&] { sized = true; });
    scene.RunFor(0.1);
    // Linear, half way from 1 to 0.5.
    EXPECT_NEAR(image.GetColor().a, 0.75f, 1e-3f);
    EXPECT_GT(group.Alpha(), 0);
    // Ease-out at half time has covered 1 - 0.5 x 0.5 = 0.75 of the way, which puts alpha near
    // 0.25.
    EXPECT_LT(group.Alpha(), 0.5f) << "quadratic ease-out is past half way at half time";
    scene.RunFor(0.1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(image.Transform().SizeDelta(), (Vector2{40, 30.5f}));
    EXPECT_TRUE(sized);
    // The targets: killing the group's tweens leaves the graphic's alone.
    TweenFade(group, 1, 0.2f);
    TweenFade(image, 1, 0.2f);
    // Counts one, since the group's first fade has already finished. The image's fade is on the
    // same object but has another target, so it runs on to 1.
    EXPECT_EQ(KillTweens(group), 1u);
    scene.RunFor(0.2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
}

TEST_F(GuiFixture, APaletteRepaintsWhatIsColouredByRoleAndNothingElse) {
    const Color light{0.9f, 0.9f, 0.9f, 1}, dark{0.1f, 0.1f, 0.2f, 1};
    Image& byRole = ImageBox("ByRole", nullptr, {0, 0}, {10, 10});
    // The second argument is the colour drawn while no palette is set; its alpha also survives
    // once one is.
    byRole.SetColor(PaletteColor::Role(1, {light.r, light.g, light.b, 0.5f}));
    Image& plain = ImageBox("Plain", nullptr, {0, 0}, {10, 10});
    plain.SetColor(Color::Red());
    Image& readable = ImageBox("Readable", nullptr, {0, 0}, {10, 10});
    const Color navy{0.05f, 0.1f, 0.4f, 1};
    readable.SetColor(PaletteColor::ReadableOn(navy, 1));
    Image& faded = ImageBox("Faded", nullptr, {0, 0}, {10, 10});
    faded.SetColor(PaletteColor::Role(1, light));
    TweenFade(faded, 0.25f, 0.1f);
    Image& recoloured = ImageBox("Recoloured", nullptr, {0, 0}, {10, 10});
    recoloured.SetColor(PaletteColor::Role(1, light));
    recoloured.SetColor(Color::Red());
    // Outlasts the 0.1 second fade, so Faded rests at alpha 0.25 before any colour is compared.
    scene.RunFor(0.2);

    // Runs a frame first so that a palette change reaches the list. Indexes follow creation order:
    // ByRole, Plain, Readable, Faded, Recoloured.
    const auto drawn = [&] {
        scene.RunFrame();
        std::vector<Color> colours;
        for (const ImageCommand& c : Images(renderer->LastList())) colours.push_back(c.color);
        return colours;
    };
    EXPECT_EQ(drawn()[0], (Color{light.r, light.g, light.b, 0.5f})) << "no palette: the value";
    EXPECT_EQ(drawn()[2], navy);

    // A role is an index into this list, so role 1 becomes dark.
    GuiSystem::Of(scene).SetPalette({Color::White(), dark});
    const std::vector<Color> colours = drawn();
    EXPECT_EQ(colours[0], (Color{dark.r, dark.g, dark.b, 0.5f})) << "the role's, own alpha kept";
    EXPECT_EQ(colours[1], Color::Red()) << "a plain colour stays";
    // Navy and dark are both very dark, so navy left as it was would fall short of this contrast.
    EXPECT_GE(ContrastRatio(colours[2], dark), PaletteColor::READABLE_CONTRAST)
        << "a content colour is moved until it reads on the role's colour";
    EXPECT_EQ(colours[3], (Color{dark.r, dark.g, dark.b, 0.25f})) << "a fade keeps the role";
    EXPECT_EQ(colours[4], Color::Red()) << "a new colour drops it";
    EXPECT_EQ(byRole.GetColor(), (Color{light.r, light.g, light.b, 0.5f}))
        << "the graphic keeps the colour it was given";

    // The palette is applied only while drawing and never written into the graphic, so clearing it
    // brings the given colour back.
    GuiSystem::Of(scene).SetPalette({});
    EXPECT_EQ(drawn()[0], (Color{light.r, light.g, light.b, 0.5f}));
}
