/*
 * Checks the sizes and places that layout groups, grids, fitters and layout elements give to
 * rectangles. A test builds a small tree, sets the layout fields, then runs either
 * Gui().RunLayout() for layout alone or scene.RunFrame() for a whole frame, and compares the
 * outcome with figures worked out by hand. FromTopLeft() turns the scene's y-up rectangles into
 * distances from the parent's top-left corner, the direction in which groups stack their children.
 * Sizes are in canvas units, except for WorldRect(), which is in pixels.
 */
#include "GuiFixture.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/GridLayoutGroup.h"
#include "host/gui/LayoutElement.h"
#include "host/gui/LayoutGroup.h"

using namespace host;

namespace {

// A child's rectangle relative to its parent's top-left corner, y down:
// {left, top, width, height}.
Rect FromTopLeft(const RectTransform& child) {
    const Rect parent = child.Parent()->LocalRect();
    const Rect own = child.LocalRect();
    const Vector3 p = child.LocalPosition();
    // A local rectangle is measured from its own pivot, so adding the child's position puts its
    // edge in the parent's space, and taking off the parent's edge gives the distance.
    const float left = p.x + own.x - parent.x;
    // With y up, the upper edge is y + height. A parent edge at 200 and a child edge at 180 give a
    // top of 20.
    const float top = (parent.y + parent.height) - (p.y + own.y + own.height);
    return {left, top, own.width, own.height};
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// Returns the element so that a caller can go on to set a minimum. Tests pass -1 for an axis on
// which they state no preference.
LayoutElement& Prefer(Object& o, float width, float height) {
    auto& e = o.AddComponent<LayoutElement>();
    e.preferredWidth = width;
    e.preferredHeight = height;
    return e;
}

}  // namespace

TEST_F(GuiFixture, CanvasWorksInCanvasUnits) {
    // 400 x 800 pixels divided by the scale factor of 2.
    EXPECT_EQ(canvasObject->Transform().Size(), (Vector2{200, 400}));
    ExpectRect(canvasObject->Transform().WorldRect(), {0, 0, 400, 800}, "canvas");
    Object& box = Box("Box", nullptr, {10, 10}, {50, 20});
    ExpectRect(box.Transform().WorldRect(), {20, 20, 100, 40}, "box in pixels");
    canvas->SetScaleFactor(4);
    // No frame has run since the factor changed: 10 * 4 = 40, 50 * 4 = 200 and 20 * 4 = 80.
    ExpectRect(box.Transform().WorldRect(), {40, 40, 200, 80}, "at once");
    scene.SetScreenSize({800, 800});
    scene.RunFrame();
    // A new screen size is checked after a frame: 800 / 4 = 200 both ways.
    EXPECT_EQ(canvasObject->Transform().Size(), (Vector2{200, 200}));
    LogCapture log;
    // A factor of zero is refused with one logged error, and the old factor stays in force.
    canvas->SetScaleFactor(0);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(GuiFixture, VerticalGroupPlacesChildrenWithPaddingSpacingAndExpansion) {
    Object& column = Box("Column", nullptr, {0, 0}, {100, 200});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 100 - 5 - 10 leaves 85 across and 200 - 20 - 0 leaves
    // 180 down.
    group.padding = {5, 10, 20, 0};
    group.spacing = 4;
    Object& a = Box("A", &column, {0, 0}, {1, 1});
    Object& b = Box("B", &column, {0, 0}, {1, 1});
    Object& hidden = Box("Hidden", &column, {0, 0}, {1, 1});
    Prefer(a, 30, 40);
    Prefer(b, 60, 20);
    hidden.SetActive(false);

    struct Case {
        bool controlHeight, expandHeight, expandWidth;
        TextAnchor alignment;
        Rect a, b;
    };
    // Inner area: x 5..90 (85 wide), y from 20 down, 180 tall; preferred
    // heights 40 + 4 + 20 leave 116 over.
    const Case cases[] = {
        // Force-expand shares the 116 evenly.
        {true, true, true, TextAnchor::UpperLeft, {5, 20, 85, 98}, {5, 122, 85, 78}},
        // No expansion: preferred heights, stacked from the top.
        {true, false, true, TextAnchor::UpperLeft, {5, 20, 85, 40}, {5, 64, 85, 20}},
        // Centred block, widths at preferred and centred across.
        {true, false, false, TextAnchor::MiddleCenter, {32.5f, 78, 30, 40}, {17.5f, 122, 60, 20}},
        // Sizes not controlled: children keep their own height (1).
        {false, false, true, TextAnchor::LowerLeft, {5, 194, 85, 1}, {5, 199, 85, 1}},
    };
    // In the first case each child gets 58 extra: A is 40 + 58 = 98 tall, B is 20 + 58 = 78 and
    // starts at 20 + 98 + 4 = 122. In the centred case the 64-tall block starts at 20 + 116 / 2 =
    // 78, and A's left edge is 5 + (85 - 30) / 2 = 32.5. In the last case the children stay 1 tall
    // and end at the bottom: B at 200 - 1 = 199, A at 199 - 4 - 1 = 194.
    for (const Case& c : cases) {
        group.childControlHeight = c.controlHeight;
        group.childForceExpandHeight = c.expandHeight;
        group.childForceExpandWidth = c.expandWidth;
        group.childAlignment = c.alignment;
        // Layout overwrites the children's sizes, and the last case uses their own height, so
        // without this reset it would start from the heights of the case before it.
        for (Object* o : {&a, &b}) o->Transform().SetSizeDelta({1, 1});
        Gui().RunLayout();
        ExpectRect(FromTopLeft(a.Transform()), c.a, "A");
        ExpectRect(FromTopLeft(b.Transform()), c.b, "B");
    }
    // The hidden child takes no spacing either; the sums above hold a single gap of 4.
    EXPECT_EQ(hidden.Transform().SizeDelta(), (Vector2{1, 1})) << "inactive children are left out";
}

TEST_F(GuiFixture, HorizontalGroupShrinksTowardsMinimumWhenShortOfRoom) {
    Object& row = Box("Row", nullptr, {0, 0}, {100, 50});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // Keeps spare width from being shared out, so that the widths follow from minimum and
    // preferred alone.
    group.childForceExpandWidth = false;
    group.spacing = 10;
    Object& a = Box("A", &row, {0, 0}, {1, 1});
    Object& b = Box("B", &row, {0, 0}, {1, 1});
    Prefer(a, 80, 10).minWidth = 20;
    Prefer(b, 40, 10).minWidth = 20;
    // 10 spacing + min 40 .. preferred 120: 100 wide is 5/8 of the way.
    Gui().RunLayout();
    // Each child moves 5/8 of the way from its minimum to its preferred width: A is 20 + 60 * 5/8
    // = 57.5, B is 20 + 20 * 5/8 = 32.5. B starts after A and the gap, at 67.5. Across the row
    // both are stretched to 50, whatever their preferred 10.
    ExpectRect(FromTopLeft(a.Transform()), {0, 0, 57.5f, 50}, "A");
    ExpectRect(FromTopLeft(b.Transform()), {67.5f, 0, 32.5f, 50}, "B");
}

TEST_F(GuiFixture, FitterSizesAColumnOfWrappedLabelsAndFollowsChanges) {
    // A content column as a scroll view holds it: fixed width, height from
    // its wrapped labels.
    Object& content = Box("Content", nullptr, {0, 0}, {40, 0});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    group.spacing = 5;
    // The width stays at 40, because the fitter is set for the vertical axis alone.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Label* labels[2];
    for (Label*& label : labels) {
        label = &Box("Label", &content, {0, 0}, {1, 1}).AddComponent<Label>();
        label->SetFontSize(10);
    }
    labels[0]->SetText("aaaa bbbb cccc");  // three lines at 40 wide
    labels[1]->SetText("dd");
    // Widths have to be settled before heights: the labels start 1 wide, and how many lines they
    // wrap to depends on the 40 they are given.
    scene.RunFrame();
    EXPECT_FLOAT_EQ(labels[0]->Transform().Size().x, 40);
    EXPECT_FLOAT_EQ(labels[0]->Transform().Size().y, 37.5f);
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 37.5f + 5 + 12.5f);

    labels[1]->GetObject().SetActive(false);
    labels[0]->SetText("aaaa");
    scene.RunFrame();
    // One line is left. The hidden label takes its height and the gap of 5 with it.
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 12.5f);
}

TEST_F(GuiFixture, NestedFittersSettleInOneFrame) {
    // A row that sizes to its label, inside a column that sizes to its rows
    // without controlling their size.
    Object& column = Box("Column", nullptr, {0, 0}, {10, 10});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The column takes its rows at the size they have, so the row's own fitter must have done its
    // work before the column is measured.
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Object& row = Box("Row", &column, {0, 0}, {1, 1});
    row.AddComponent<HorizontalLayoutGroup>();
    auto& rowFitter = row.AddComponent<ContentSizeFitter>();
    rowFitter.horizontalFit = rowFitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Label& label = Box("Label", &row, {0, 0}, {1, 1}).AddComponent<Label>();
    label.SetFontSize(10);
    label.SetText("abcd");
    scene.RunFrame();
    // Four characters of 5 make 20, and one line is 12.5. The column started at 10 x 10 and has to
    // reach the same size within the one frame, with no second pass to catch up.
    EXPECT_EQ(row.Transform().Size(), (Vector2{20, 12.5f}));
    EXPECT_EQ(column.Transform().Size(), (Vector2{20, 12.5f}));
}

TEST_F(GuiFixture, LayoutElementOverridesAndIgnoreLayout) {
    Object& column = Box("Column", nullptr, {0, 0}, {100, 100});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    Object& a = Box("A", &column, {0, 0}, {1, 1});
    Label& text = a.AddComponent<Label>();
    text.SetFontSize(10);
    text.SetText("x");  // 12.5 tall by itself
    // The element's 30 wins over the 12.5 that the label on the same object asks for.
    Prefer(a, -1, 30);
    Object& floating = Box("Floating", &column, {7, 7}, {3, 3});
    floating.AddComponent<LayoutElement>().ignoreLayout = true;
    Object& b = Box("B", &column, {0, 0}, {1, 1});
    Prefer(b, -1, 10);
    Gui().RunLayout();
    ExpectRect(FromTopLeft(a.Transform()), {0, 0, 100, 30}, "A");
    // B follows A directly at 30, although the ignored object stands between them in the
    // hierarchy.
    ExpectRect(FromTopLeft(b.Transform()), {0, 30, 100, 10}, "B");
    EXPECT_EQ(floating.Transform().AnchoredPosition(), (Vector2{7, 7}));
}

TEST_F(GuiFixture, GridFillsRowsFromTheStartCorner) {
    Object& grid = Box("Grid", nullptr, {0, 0}, {100, 100});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {20, 10};
    layout.spacing = {5, 2};
    // 3 on the left and 4 at the top, so the first cell starts at (3, 4).
    layout.padding = {3, 0, 4, 0};
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell", &grid, {0, 0}, {1, 1}));

    // Flexible: (100 - 3 + 5) / 25 = 4 columns.
    Gui().RunLayout();
    ExpectRect(FromTopLeft(cells[0]->Transform()), {3, 4, 20, 10}, "0");
    // A column is 20 + 5 = 25 wide, so the fourth cell starts at 3 + 3 * 25 = 78 and ends at 98,
    // within the 100.
    ExpectRect(FromTopLeft(cells[3]->Transform()), {78, 4, 20, 10}, "3");
    // The fifth cell wraps to the second row, at 4 + 10 + 2 = 16.
    ExpectRect(FromTopLeft(cells[4]->Transform()), {3, 16, 20, 10}, "4");
    EXPECT_FLOAT_EQ(PreferredSize(grid.Transform(), Axis::Vertical), 4 + 10 + 2 + 10);

    // Two columns from the upper right, the block centred.
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    layout.startCorner = GridLayoutGroup::Corner::UpperRight;
    layout.childAlignment = TextAnchor::UpperCenter;
    Gui().RunLayout();
    // 45 wide block centred in 97: starts at 3 + 26.
    ExpectRect(FromTopLeft(cells[0]->Transform()), {54, 4, 20, 10}, "0 right");
    // The second cell goes to the left of the first, because filling starts at the right: 29 is
    // the left edge of the block and 29 + 25 = 54 that of its right column.
    ExpectRect(FromTopLeft(cells[1]->Transform()), {29, 4, 20, 10}, "1 left");
    // Five cells in two columns need a third row, at 4 + 2 * 12 = 28.
    ExpectRect(FromTopLeft(cells[4]->Transform()), {54, 28, 20, 10}, "4 third row");
}

TEST_F(GuiFixture, GridWithCellsThatTakeNoRoomKeepsToOneLine) {
    struct Case {
        const char* what;
        Vector2 cell, spacing;
        GridLayoutGroup::StartAxis axis;
        Vector2 step;  // from one cell to the next, y down
    };
    // Cell size plus spacing along the filling axis is 0 in three of the cases and 10 - 15 = -5 in
    // the other, so dividing the room by it gives no usable count. Each line then holds one cell,
    // and the step runs along the other axis.
    const Case cases[] = {
        {"no width", {0, 10}, {0, 2}, GridLayoutGroup::StartAxis::Horizontal, {0, 12}},
        {"spacing eats the width",
         {10, 10},
         {-10, 0},
         GridLayoutGroup::StartAxis::Horizontal,
         {0, 10}},
        {"spacing beyond the width",
         {10, 10},
         {-15, 0},
         GridLayoutGroup::StartAxis::Horizontal,
         {0, 10}},
        {"no height, filling columns",
         {10, 0},
         {2, 0},
         GridLayoutGroup::StartAxis::Vertical,
         {12, 0}},
    };
    for (const Case& c : cases) {
        Object& grid = Box(c.what, nullptr, {0, 0}, {100, 100});
        auto& layout = grid.AddComponent<GridLayoutGroup>();
        layout.cellSize = c.cell;
        layout.spacing = c.spacing;
        layout.startAxis = c.axis;
        std::vector<Object*> cells;
        for (int i = 0; i < 3; ++i) cells.push_back(&Box("Cell", &grid, {0, 0}, {1, 1}));
        Gui().RunLayout();
        for (int i = 0; i < 3; ++i) {
            const Rect r = FromTopLeft(cells[std::size_t(i)]->Transform());
            EXPECT_NEAR(r.x, c.step.x * float(i), 1e-3f) << c.what << ", cell " << i;
            EXPECT_NEAR(r.y, c.step.y * float(i), 1e-3f) << c.what << ", cell " << i;
        }
        if (c.axis == GridLayoutGroup::StartAxis::Horizontal) {
            // Three rows have two gaps, so one spacing comes off: in the first case 3 * 12 - 2 =
            // 34, which is three cells of 10 and two gaps of 2.
            EXPECT_FLOAT_EQ(PreferredSize(grid.Transform(), Axis::Vertical),
                            3 * c.step.y - c.spacing.y)
                << c.what << ": three rows";
        }
        // Takes the finished grid out of the layout before the next case builds its own under the
        // same canvas.
        grid.SetActive(false);
    }
}

TEST_F(GuiFixture, GridOfCellsTooSmallToCountStaysInRange) {
    Object& grid = Box("Grid", nullptr, {0, 0}, {100, 100});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    // 100 / 1e-30 is about 1e32 columns, more than any built-in integer type can hold, so the
    // count has to be limited before it is used as an integer.
    layout.cellSize = {1e-30f, 10};
    std::vector<Object*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&Box("Cell", &grid, {0, 0}, {1, 1}));
    Gui().RunLayout();
    // The three cells share the first row, so the preferred height is that of one cell.
    EXPECT_FLOAT_EQ(PreferredSize(grid.Transform(), Axis::Vertical), 10) << "all in one row";
    EXPECT_NEAR(FromTopLeft(cells[2]->Transform()).y, 0, 1e-3f);
}

TEST_F(GuiFixture, LayoutFollowsRectangleChangesAndRequests) {
    Object& column = Box("Column", nullptr, {0, 0}, {100, 100});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    Object& a = Box("A", &column, {0, 0}, {1, 1});
    Object& b = Box("B", &column, {0, 0}, {1, 1});
    Prefer(a, -1, 10);
    Prefer(b, -1, 10);
    scene.RunFrame();
    ExpectRect(FromTopLeft(b.Transform()), {0, 10, 100, 10}, "placed");

    b.Transform().SetAnchoredPosition({50, 50});  // moved by hand
    // Changing a placed child's rectangle is enough to have the layout run again in the next
    // frame; no request is made here.
    scene.RunFrame();
    ExpectRect(FromTopLeft(b.Transform()), {0, 10, 100, 10}, "put back");

    group.spacing = 5;
    // Asks for a new layout after the change of a group field, with no rectangle touched. B then
    // starts at 10 + 5 = 15.
    Gui().RequestLayout();
    scene.RunFrame();
    ExpectRect(FromTopLeft(b.Transform()), {0, 15, 100, 10}, "new spacing");

    a.GetComponent<LayoutElement>()->SetEnabled(false);  // A now wants 0
    scene.RunFrame();
    // A is still active, so it keeps its place with a height of 0 and the gap after it remains: 0
    // + 5 = 5.
    ExpectRect(FromTopLeft(b.Transform()), {0, 5, 100, 10}, "element switched off");
}
