/*
 * Checks the arithmetic that turns anchors, pivot, position, size, scale and rotation into a
 * rectangle in screen pixels, with y growing upwards. A real scene holds a canvas stretched over a
 * 400 x 800 screen, and the tests hang children below it and compare WorldRect with numbers worked
 * out by hand. Later tests run the sums backwards, from a wanted size, rotation or local position
 * to the stored values, and then check what reparenting and resizing leave unchanged.
 */
#include <gtest/gtest.h>

#include "host/scene/Scene.h"

using namespace host;

namespace {

// Compares with a tolerance, because scaled and rotated results are floats that seldom come out
// exact.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

// A 400 x 800 screen with a full-screen canvas object.
struct RectFixture : ::testing::Test {
    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    RectTransform& root = canvas.Transform();

    void SetUp() override {
        scene.SetScreenSize({400, 800});
        // Anchors on opposite corners with a zero size delta make the canvas as large as the
        // screen, so the children's expected numbers can be read as pixels.
        root.SetAnchors({0, 0}, {1, 1});
        root.SetSizeDelta({0, 0});
    }
};

TEST_F(RectFixture, StretchedRootCoversTheScreen) {
    ExpectRect(root.WorldRect(), {0, 0, 400, 800});
    ExpectNear(root.Size(), {400, 800});
}

TEST_F(RectFixture, AnchorsPivotAndPositionPlaceAChild) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect world;
    };
    // In the second case the anchor is the corner (0, 800); adding (10, -20) puts the pivot at
    // (10, 780), and a top-left pivot puts the bottom edge at 780 - 50 = 730. In the third the
    // anchors span 400, so a delta of -40 gives a width of 360, centred on 200, hence x = 20.
    const Case cases[] = {
        // Centred, pinned.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 375, 100, 50}},
        // Top-left corner, pivot top-left, moved right and down.
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 730, 100, 50}},
        // Stretched horizontally with 20 px margins each side, pinned to the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-40, 60}, {20, 5, 360, 60}},
        // Top centre pivot as the question picture uses.
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100}, {100, 700, 200, 100}},
    };
    for (const Case& c : cases) {
        RectTransform& r = canvas.CreateChild("Child").Transform();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.sizeDelta);
        ExpectRect(r.WorldRect(), c.world);
    }
}

TEST_F(RectFixture, EdgeOffsetsKeepTheOppositeEdge) {
    RectTransform& area = canvas.CreateChild("Content").Transform();
    area.SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchor corners to the matching rectangle corners: the left edge is 10
    // and the right 400 - 30 = 370, giving 360 wide; vertically 20 to 760 gives 740.
    area.SetOffsetMin({10, 20});
    area.SetOffsetMax({-30, -40});
    ExpectRect(area.WorldRect(), {10, 20, 360, 740});
    ExpectNear(area.OffsetMin(), {10, 20});
    ExpectNear(area.OffsetMax(), {-30, -40});

    // The slide of the question screen: both offsets to (5W, 0) keeps the size.
    area.SetOffsetMin({2000, 0});
    // Until this call the right edge is still at 370 while the left is at 2000, so a negative
    // width must survive between the two calls.
    area.SetOffsetMax({2000, 0});
    ExpectRect(area.WorldRect(), {2000, 0, 400, 800});
}

TEST_F(RectFixture, SizeScaleAndRotationCompose) {
    RectTransform& r = canvas.CreateChild("Box").Transform();
    r.SetSize({100, 40});
    EXPECT_EQ(r.SizeDelta(), (Vector2{100, 40}));
    // Scale grows the box around its pivot, here the screen centre (200, 400): 200 x 80 then
    // starts at (100, 360).
    r.SetLocalScale({2, 2, 1});
    ExpectRect(r.WorldRect(), {100, 360, 200, 80});

    RectTransform& stretched = canvas.CreateChild("Wide").Transform();
    stretched.SetAnchors({0, 0}, {1, 0});
    // The anchors already span 400 across, so a width of 300 is stored as 300 - 400 = -100; the
    // height has no span and is stored as it is.
    stretched.SetSize({300, 10});
    EXPECT_EQ(stretched.SizeDelta(), (Vector2{-100, 10}));

    RectTransform& arrow = r.GetObject().CreateChild("Arrow").Transform();
    arrow.SetSizeDelta({20, 10});
    arrow.SetLocalScale({1, 1, 1});
    r.SetLocalRotation(30);
    // The parent is turned by 30, so a world angle of 90 leaves 60 to be stored locally.
    arrow.SetRotation(90);
    EXPECT_FLOAT_EQ(arrow.LocalRotation(), 60);
    EXPECT_FLOAT_EQ(arrow.Rotation(), 90);
    // Rotated a quarter turn, the 20 x 10 arrow (scaled 2) stands 20 wide and 40 high.
    ExpectNear(arrow.WorldRect().Size(), {20, 40});
}

TEST_F(RectFixture, LocalPositionIsRelativeToTheParentsPivot) {
    RectTransform& r = canvas.CreateChild("Score").Transform();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetAnchoredPosition({50, -60});
    // The top-left anchor plus (50, -60) is the point (50, 740); seen from the canvas pivot at
    // (200, 400) that is (-150, 340).
    const Vector3 p = r.LocalPosition();
    EXPECT_FLOAT_EQ(p.x, -150);
    EXPECT_FLOAT_EQ(p.y, 340);
    // A local y of 0 is the canvas's middle, 400 below the top anchor, so the anchored position
    // becomes (50, -400). The depth of 3 is kept but plays no part in it.
    r.SetLocalPosition({p.x, 0, 3});
    EXPECT_EQ(r.LocalPosition(), (Vector3{-150, 0, 3}));
    ExpectNear(r.AnchoredPosition(), {50, -400});
}

TEST_F(RectFixture, ReparentingKeepsWorldPlacementWhenAsked) {
    RectTransform& holder = canvas.CreateChild("Holder").Transform();
    holder.SetAnchoredPosition({100, 50});
    holder.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& item = canvas.CreateChild("Item").Transform();
    item.SetSizeDelta({40, 40});
    const Rect before = item.WorldRect();
    // Without a second argument the world placement is kept: under a holder scaled by 0.5 the item
    // needs a local scale of 2 to look the same.
    item.GetObject().SetParent(&holder.GetObject());
    ExpectRect(item.WorldRect(), before);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 2);

    item.GetObject().SetParent(&canvas, false);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 2) << "local values kept";
}

TEST_F(RectFixture, WorldRectFollowsParentChangesAndScreenSize) {
    RectTransform& child = canvas.CreateChild("Full").Transform();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    ExpectRect(child.WorldRect(), {0, 0, 400, 800});
    // The rectangle was already read once above, so a result kept from before the resize would
    // fail here.
    scene.SetScreenSize({800, 600});
    ExpectRect(child.WorldRect(), {0, 0, 800, 600});
    // Moving only the canvas's left edge to 100 leaves 700 of the 800 pixels, and the stretched
    // child must follow although it was not touched itself.
    root.SetOffsetMin({100, 0});
    ExpectRect(child.WorldRect(), {100, 0, 700, 600});
}
