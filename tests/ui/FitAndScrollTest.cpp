/*
 * Checks layout, scrolling and visibility components in a small scene with known sizes, so that
 * expected positions can be worked out by hand. The tests build objects under one canvas, then
 * either run the layout alone or let frames pass, and read back sizes, rectangles or clicks.
 * Layout results are read only after RunLayout or a frame, and animated ones after running longer
 * than the animation lasts. World y grows upward, so a rectangle's y is its lower edge.
 */
#include <gtest/gtest.h>

#include "host/gui/Button.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/LayoutElement.h"
#include "host/gui/LayoutGroup.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Text.h"
#include "host/scene/Scene.h"
#include "tests/support/Gui.h"
#include "ui/FlowLayoutGroup.h"
#include "ui/KeepTextWidth.h"
#include "ui/PlaceBelow.h"
#include "ui/ScrollCue.h"
#include "ui/ShrinkToLines.h"
#include "ui/VisibilityController.h"

using host::Object;
using host::Scene;
using host::Vector2;

namespace {

// A 400 x 800 screen, canvas at scale 1.
struct UiScene : ::testing::Test {
    Scene scene;
    // Made from `scene`, which therefore has to be declared first.
    Object& canvas = scene.CreateObject("Canvas");

    UiScene() {
        scene.SetScreenSize({400, 800});
        canvas.AddComponent<host::Canvas>();
    }

    // Hangs from the top-left of `parent`.
    Object& Make(Object& parent, const char* name, Vector2 at, Vector2 size) {
        Object& o = parent.CreateChild(name);
        o.Transform().SetAnchors({0, 1}, {0, 1});
        o.Transform().SetPivot({0, 1});
        // `at` counts downward from the parent's top while the host's y grows upward, hence the
        // minus: {0, 600} becomes {0, -600}. With both anchors in one point, the size delta is the
        // size itself.
        o.Transform().SetAnchoredPosition({at.x, -at.y});
        o.Transform().SetSizeDelta(size);
        return o;
    }

    // A vertical scroll view whose content is `contentHeight` tall.
    host::ScrollRect& MakeScroll(Vector2 at, Vector2 size, float contentHeight) {
        Object& view = Make(canvas, "View", at, size);
        view.AddComponent<host::Image>().SetColor(host::Color::Clear());
        auto& scroll = view.AddComponent<host::ScrollRect>();
        Object& content = Make(view, "Content", {0, 0}, {size.x, contentHeight});
        scroll.content = &content.Transform();
        return scroll;
    }
};

// Cells and spacing shrink by one factor until the cells reach their least size; only then does
// the row wrap.
TEST_F(UiScene, FlowRowShrinksItsCellsThenWrapsThem) {
    Object& row = Make(canvas, "Dots", {0, 0}, {200, 0});
    auto& flow = row.AddComponent<ui::FlowLayoutGroup>();
    flow.cellSize = 18;
    flow.minCellSize = 10;
    flow.spacing = 12;
    row.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    // Eight cells need 8 * 18 + 7 * 12 = 228 units, so everything scales by 200 / 228. At the
    // least size the spacing is 12 * 10 / 18 = 6.67: 12 cells take 193.3 units and a 13th would
    // need 210, so 20 cells make two rows, 26.67 high.
    const struct {
        int count;
        float cell;
        float height;
    } cases[] = {
        {3, 18, 18},                                // 78 units: one row as asked
        {8, 200.0f / 228 * 18, 200.0f / 228 * 18},  // 228 units: a little smaller
        {20, 10, 10 * 2 + 20.0f / 3},               // at the least size 12 a row fit, then a second
    };
    // The dots are kept from case to case and only added to, so the counts must rise.
    std::vector<Object*> dots;
    for (const auto& c : cases) {
        while (int(dots.size()) < c.count) dots.push_back(&Make(row, "Dot", {0, 0}, {18, 18}));
        host::GuiSystem::Of(scene).RunLayout();
        EXPECT_NEAR(dots.back()->Transform().Size().x, c.cell, 0.01f) << c.count;
        EXPECT_NEAR(row.Transform().Size().y, c.height, 0.01f) << c.count;
        for (Object* dot : dots) {
            const host::Rect r = dot->Transform().WorldRect();
            EXPECT_GE(r.x, -0.01f) << c.count;
            EXPECT_LE(r.x + r.width, 200.01f) << c.count << ": every dot within the row";
        }
    }
}

// The row is 300 wide and the position takes 130 of it, which leaves 170 for the name. A second
// name line makes the top block 50 instead of 25 high, and the list has to follow.
TEST_F(UiScene, PlaceBelowFollowsABlockAsItGrowsAndKeepTextWidthSqueezesTheOthers) {
    // A title row over a list, and a line with a wrapping name and a
    // position that must stay whole.
    Object& top = Make(canvas, "Top", {0, 0}, {300, 0});
    auto& column = top.AddComponent<host::VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    top.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    Object& line = top.CreateChild("Line");
    auto& row = line.AddComponent<host::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    Object& nameObject = line.CreateChild("Name");
    auto& name = nameObject.AddComponent<host::Text>();
    name.SetFontSize(20);  // 10 units a character, 25 a line
    // Lets the name take the width that the position leaves over.
    nameObject.AddComponent<host::LayoutElement>().flexibleWidth = 1;
    auto& position = line.CreateChild("Position").AddComponent<host::Text>();
    position.SetFontSize(20);
    position.SetWordWrap(false);
    position.SetText("vraag 1 van 7");  // 130 units
    position.GetObject().AddComponent<ui::KeepTextWidth>();

    Object& list = canvas.CreateChild("List");
    // Stretched over the whole canvas, so OffsetMax().y is minus the distance from the canvas top
    // to the list's top.
    list.Transform().SetAnchors({0, 0}, {1, 1});
    list.Transform().SetOffsetMin({0, 0});
    list.Transform().SetOffsetMax({0, 0});
    list.AddComponent<ui::PlaceBelow>().above = &top.Transform();
    list.GetComponent<ui::PlaceBelow>()->gap = 5;

    name.SetText("Kort");
    host::GuiSystem::Of(scene).RunLayout();
    // One line of 25 plus the gap of 5; with two lines it becomes 50 + 5 = 55.
    EXPECT_NEAR(list.Transform().OffsetMax().y, -30, 0.01f);
    name.SetText("Een heel lange themanaam");  // 24 characters in 170 units: 2 lines
    host::GuiSystem::Of(scene).RunLayout();
    EXPECT_NEAR(position.Transform().Size().x, 130, 0.01f) << "the position keeps its width";
    EXPECT_NEAR(name.Transform().Size().x, 170, 0.01f);
    EXPECT_NEAR(list.Transform().OffsetMax().y, -55, 0.01f) << "the list moves down a line";
}

// The bar's length is to the view as the view is to the content: 400 * 400 / 1600 = 100. That
// leaves 400 - 100 = 300 units of travel between top and bottom.
TEST_F(UiScene, ScrollCueShowsOnlyWhileTheContentOverflowsAndFollowsThePosition) {
    host::ScrollRect& scroll = MakeScroll({0, 0}, {400, 400}, 300);
    Object& bar = scroll.GetObject().CreateChild("Cue");
    auto& image = bar.AddComponent<host::Image>();
    auto& cue = bar.AddComponent<ui::ScrollCue>();
    cue.scroll = &scroll;
    cue.bar = &image;
    scene.RunFrame();
    EXPECT_FALSE(image.Enabled()) << "300 units in a 400-unit view";

    scroll.content->SetSizeDelta({400, 1600});
    scene.RunFrame();
    EXPECT_TRUE(image.Enabled());
    EXPECT_NEAR(bar.Transform().Size().y, 100, 0.01f) << "a quarter of the view for a quarter";
    const float atTop = bar.Transform().WorldRect().y;
    // 0 is the bottom of the content, so the bar's world y drops by its full travel.
    scroll.SetVerticalNormalizedPosition(0);
    scene.RunFrame();
    EXPECT_NEAR(atTop - bar.Transform().WorldRect().y, 300, 0.01f) << "down to the bottom";
}

// The content is 1000 high in a view of 400, so it can scroll 600 at most. The result of
// ScrollIntoView converts to false when there is nothing to scroll.
TEST_F(UiScene, ScrollIntoViewBringsATargetWholeIntoTheViewAndNoFurtherThanTheEnd) {
    host::ScrollRect& scroll = MakeScroll({0, 0}, {400, 400}, 1000);
    Object& content = scroll.content->GetObject();
    Object& low = Make(content, "Low", {0, 600}, {400, 60});
    Object& last = Make(content, "Last", {0, 960}, {400, 40});
    Object& shown = Make(content, "Shown", {0, 100}, {400, 40});
    scene.RunFrame();

    EXPECT_FALSE(static_cast<bool>(ui::ScrollIntoView(scroll, shown.Transform(), 0.25f)))
        << "already in view";
    ASSERT_TRUE(static_cast<bool>(ui::ScrollIntoView(scroll, low.Transform(), 0.25f)));
    // Twice the 0.25 seconds of the scroll, so the rectangles are read at rest.
    scene.RunFor(0.5);
    const host::Rect view = scroll.GetObject().Transform().WorldRect();
    const host::Rect seen = low.Transform().WorldRect();
    // The target spans 600 to 660 from the content's top, so 12 units under it mean scrolling down
    // by 660 + 12 - 400 = 272, well within the range.
    EXPECT_GE(seen.y, view.y + 11.9f) << "a margin under it";
    EXPECT_LE(seen.y + seen.height, view.y + view.height);

    // This target ends at 1000, exactly where the content ends, so no room is left for a margin
    // and its lower edge meets the view's.
    ui::ScrollIntoView(scroll, last.Transform(), 0.25f);
    scene.RunFor(0.5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 0.001f) << "the content's end";
    EXPECT_NEAR(last.Transform().WorldRect().y, view.y, 0.01f) << "no margin past the end";
}

// The click count runs on through the whole test, so each expectation also includes the earlier
// taps. The second argument of SetVisible chooses an immediate change over an animated one.
TEST_F(UiScene, AnAnimatedShowTakesNoTapUntilItEndsAndAnImmediateOneTakesThemAtOnce) {
    Object& panel = Make(canvas, "Panel", {0, 0}, {400, 800});
    panel.AddComponent<host::CanvasGroup>();
    auto& visibility = panel.AddComponent<ui::VisibilityController>();
    visibility.mode = ui::AppearMode::Alpha;
    visibility.tweenDuration = 0.2f;
    visibility.blockInputWhileAnimating = true;
    // Button and panel fill the screen, so the tap in the middle always lands on the button and
    // only the panel's state decides whether it counts.
    Object& buttonObject = Make(panel, "Button", {0, 0}, {400, 800});
    buttonObject.AddComponent<host::Image>();
    auto& button = buttonObject.AddComponent<host::Button>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    panel.SetActive(false);
    const auto tap = [&] { testsupport::Tap(scene, {200, 400}); };

    visibility.SetVisible(true, false);
    tap();  // 2 frames into a 12-frame fade
    EXPECT_EQ(clicks, 0);
    scene.RunFor(0.25);
    tap();
    EXPECT_EQ(clicks, 1);

    visibility.SetVisible(false, false);
    tap();
    EXPECT_EQ(clicks, 1) << "a panel going away takes none";
    // Lets the 0.2-second hide finish, so that the next tap tests the immediate show from a fully
    // hidden panel.
    scene.RunFor(0.25);
    visibility.SetVisible(true, true);
    tap();
    EXPECT_EQ(clicks, 2) << "an immediate show";
}

}  // namespace

namespace {

// A character is half the font size wide, so 50 characters on two lines need 25 to a line, 8 units
// each, which is size 16. For 100 characters that would be size 8, below the least size; at 10 a
// line holds 40 and the text takes three lines.
TEST_F(UiScene, ALongTitleShrinksToTwoLinesAndNoFurtherThanItsLeastSize) {
    Object& column = Make(canvas, "Column", {0, 0}, {200, 0});
    column.AddComponent<host::VerticalLayoutGroup>().childForceExpandHeight = false;
    column.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    auto& title = column.CreateChild("Title").AddComponent<host::Text>();
    title.SetFontSize(20);  // 10 units a character: 20 to a line of 200
    auto& shrink = title.GetObject().AddComponent<ui::ShrinkToLines>();
    shrink.minFontSize = 10;
    // The order matters: the last text follows one shrunk to 10 and must return to 20, so the fit
    // has to start from the title's own size and not from the last result.
    const struct {
        std::string text;
        float size;
        std::size_t lines;
    } cases[] = {
        {"Kort", 20, 1},
        {std::string(40, 'x'), 20, 2},   // two lines as it is
        {std::string(50, 'x'), 16, 2},   // 25 to a line at 16
        {std::string(100, 'x'), 10, 3},  // at the least size still three lines
        {"Weer kort", 20, 1},            // back to its own size
    };
    for (const auto& c : cases) {
        title.SetText(c.text);
        host::GuiSystem::Of(scene).RunLayout();
        EXPECT_EQ(title.FontSize(), c.size) << c.text;
        EXPECT_EQ(title.CurrentLayout().lines.size(), c.lines) << c.text;
        // The column must take its height from the shrunk text within the same layout run, not
        // from the size before shrinking.
        EXPECT_NEAR(column.Transform().Size().y, title.CurrentLayout().height, 0.01f)
            << c.text << ": the column is as tall as the lines";
    }
}

}  // namespace
