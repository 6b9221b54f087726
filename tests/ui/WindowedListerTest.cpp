/*
 * Runs a lister inside a small simulated scene and checks which rows it builds as items, where
 * they sit and how tall the content stays. ScrollList sets up the viewport, the layout and the
 * prototype tile; a test then lists pointers to its rows, scrolls, runs frames and inspects the
 * items. ExpectConsistentWindow is the shared check, working out from the scroll offset which rows
 * have to be there. Because items are matched to rows by address, a test's row vector has to stay
 * in place while it is listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/LayoutElement.h"
#include "host/gui/LayoutGroup.h"
#include "host/gui/Renderer.h"
#include "host/gui/ScrollRect.h"
#include "host/scene/Scene.h"
#include "ui/GenericLister.h"
#include "ui/TileGrid.h"

using host::LogCapture;
using host::LogLevel;
using host::Object;
using host::Scene;

namespace {

struct Row {
    std::string title;  // a row without a title cannot be shown
};

using RowLister = ui::GenericLister<const Row*>;

// The item placed on each tile. It remembers the address of the row it was last given, so a test
// can tell exactly which row a tile shows, even when titles are alike.
class RowItem : public host::Component, public ui::IListItem<const Row*> {
    HOST_COMPONENT(RowItem)
public:
    const Row* shown = nullptr;
    std::function<void()> onEnable;  // copied into clones
    void Initialize(RowLister&) override {}
    void ShowContent(const Row* const& row) override {
        // Thrown before `shown` is set, so a refused row never appears as shown.
        if (row->title.empty()) throw ui::ListItemError("row has no title");
        shown = row;
    }

protected:
    // Lets a test step in at the moment a tile is enabled, which can be in the middle of the
    // lister's own work.
    void OnEnable() override {
        if (onEnable) onEnable();
    }
};

std::vector<Row> MakeRows(std::size_t count) {
    std::vector<Row> rows(count);
    for (std::size_t i = 0; i < count; ++i) rows[i].title = "row " + std::to_string(i);
    return rows;
}

// The pointers lead into `rows`, so the caller must neither resize nor drop that vector while the
// list is in use.
std::vector<const Row*> Pointers(const std::vector<Row>& rows) {
    std::vector<const Row*> out;
    for (const Row& r : rows) out.push_back(&r);
    return out;
}

// A 200 x 100 viewport over a column of 20-unit rows, 5 apart, 10 of
// padding above (a row every 25 units), on a canvas at scale 2; or over a
// grid of such rows, two tiles a row.
struct ScrollList {
    enum class Layout { Column, Grid };
    static constexpr float PAD_TOP = 10, STEP = 25, SPACING = 5, ROW = 20;

    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    Object& view = canvas.CreateChild("View");
    Object& content = view.CreateChild("Content");
    host::ScrollRect* scroll = nullptr;
    RowLister* lister = nullptr;
    ui::TileGrid* grid = nullptr;

    // Counts as one column when there is no grid, so the window check can use the same arithmetic
    // for both layouts.
    std::size_t Columns() const { return grid != nullptr ? std::size_t(grid->Columns()) : 1; }

    // Without a scroll view `scroll` stays null, so such a test must not scroll. The tile is the
    // only child of the content at the end, which is why tests can reach the prototype as
    // Child(0).
    explicit ScrollList(bool inScrollView = true, Layout layout = Layout::Column) {
        scene.SetScreenSize({400, 800});
        host::GuiSystem::Of(scene).SetRenderer(std::make_shared<host::NullRenderer>());
        // At scale 2 world rectangles are twice the size of layout units; RowOf and ColumnOf halve
        // their distances for that reason.
        canvas.AddComponent<host::Canvas>().SetScaleFactor(2);
        host::RectTransform& v = view.Transform();
        v.SetAnchors({0, 1}, {0, 1});
        v.SetPivot({0, 1});
        v.SetAnchoredPosition({0, -50});
        v.SetSizeDelta({200, 100});
        view.AddComponent<host::Image>();
        host::RectTransform& c = content.Transform();
        // Hung from the top edge, the content's anchored y reads as the distance scrolled down,
        // which the window check relies on.
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        if (layout == Layout::Column) {
            auto& column = content.AddComponent<host::VerticalLayoutGroup>();
            column.spacing = SPACING;
            column.padding.top = PAD_TOP;
            column.childForceExpandHeight = false;
        } else {
            grid = &content.AddComponent<ui::TileGrid>();
            grid->spacing = SPACING;
            grid->padding.top = PAD_TOP;
            // Two cells of 90 with 5 between need 185 of the 200 units; three would need 280, so
            // the grid has two columns.
            grid->minCellWidth = 90;
        }
        content.AddComponent<host::ContentSizeFitter>().verticalFit =
            host::ContentSizeFitter::Fit::PreferredSize;
        Object& tile = content.CreateChild("Tile");
        auto& element = tile.AddComponent<host::LayoutElement>();
        element.minHeight = element.preferredHeight = ROW;
        tile.AddComponent<RowItem>();
        if (inScrollView) {
            scroll = &view.AddComponent<host::ScrollRect>();
            scroll->content = &c;
        }
        lister = &content.AddComponent<RowLister>();
    }

    // The row index an item sits at, from its place in the laid-out column.
    float RowOf(const Object& item) const {
        const host::Rect column = content.Transform().WorldRect();
        const host::Rect own = item.Transform().WorldRect();
        // Measured between top edges, as y is the bottom of a rectangle. An item 120 world units
        // below the top is 60 layout units down, and (60 - 10) / 25 puts it at row 2.
        const float fromTop = (column.y + column.height - (own.y + own.height)) / 2;
        return (fromTop - PAD_TOP) / STEP;
    }

    // Which column of the grid an item sits in.
    std::size_t ColumnOf(const Object& item) const {
        const host::Rect column = content.Transform().WorldRect();
        const host::Rect own = item.Transform().WorldRect();
        // One column is a tile's width plus the spacing. With tiles 97.5 wide the second starts at
        // 102.5, and 102.5 / 102.5 gives column 1; rounding takes up the float error.
        return std::size_t(std::lround((own.x - column.x) / 2 / (own.width / 2 + SPACING)));
    }

    // Every built item sits at the row (and column) of the content it shows,
    // and the rows of the viewport are all built.
    void ExpectConsistentWindow(const std::vector<Row>& rows, const std::string& when) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(lister->IsWindowed()) << when;
        const std::size_t first = lister->WindowFirst(), columns = Columns();
        EXPECT_EQ(first % columns, 0u) << when << ": the window starts at a row's first tile";
        for (std::size_t k = 0; k < lister->items.size(); ++k) {
            const Object& item = *lister->items[k];
            // Built items are consecutive: with the window starting at row 40, the third item has
            // to show row 42.
            const std::size_t index = first + k;
            EXPECT_EQ(item.GetComponent<RowItem>()->shown, &rows[index]) << when << ", " << k;
            EXPECT_NEAR(RowOf(item), float(index / columns), 1e-3f) << when << ", " << k;
            EXPECT_EQ(ColumnOf(item), index % columns) << when << ", " << k;
        }
        // The rows at the edges of the 100-unit viewport, as fractions. Scrolled down by 60, the
        // top is at (60 - 10) / 25 = 2 and the bottom at (160 - 10) / 25 = 6, so rows 2 up to 6
        // must be built.
        const float offset = content.Transform().AnchoredPosition().y;
        const float topRow = (offset - PAD_TOP) / STEP;
        const float bottomRow = (offset + 100 - PAD_TOP) / STEP;
        // Rounded up, so a part-filled last row counts: 3001 tiles in two columns make 1501 rows.
        const float rowCount = float((rows.size() + columns - 1) / columns);
        // At the very top the padding makes topRow -0.4, while the window cannot start before row
        // 0.
        EXPECT_LE(float(first / columns), std::max(0.0f, topRow)) << when;
        // The end of the window is exclusive and also rounded up to whole rows; it need not go
        // beyond the last row there is.
        EXPECT_GE(float((first + lister->items.size() + columns - 1) / columns),
                  std::min(rowCount, bottomRow))
            << when;
        // Each step includes a spacing, and the one after the last row is taken off again: three
        // rows give 10 + 75 - 5 = 80.
        EXPECT_FLOAT_EQ(content.Transform().Size().y, PAD_TOP + rowCount * STEP - SPACING)
            << when << ": as tall as every row";
    }
};

}  // namespace

TEST(WindowedLister, LongListsInAScrollViewBuildOnlyTheRowsInViewAndKeepTheFullHeight) {
    struct Case {
        const char* what;
        std::size_t count;
        bool inScrollView;
        bool windowed;
    };
    // The first case stays one below the lister's threshold, and the last shows that length alone
    // does not start a window.
    const Case cases[] = {
        {"short, in a scroll view", ui::Lister::WINDOWED_FROM - 1, true, false},
        {"long, in a scroll view", 3000, true, true},
        {"long, in no scroll view", 300, false, false},
    };
    for (const Case& c : cases) {
        ScrollList s(c.inScrollView);
        const std::vector<Row> rows = MakeRows(c.count);
        s.lister->List(Pointers(rows));
        s.scene.RunFrame();
        EXPECT_EQ(s.lister->IsWindowed(), c.windowed) << c.what;
        if (c.windowed) {
            // A viewport of 100 touches at most five rows with a step of 25; the bound leaves room
            // for some extra rows around them.
            EXPECT_LT(s.lister->items.size(), 20u) << c.what;
            s.ExpectConsistentWindow(rows, c.what);
        } else {
            ASSERT_EQ(s.lister->items.size(), c.count) << c.what;
            EXPECT_EQ(s.lister->items.back()->GetComponent<RowItem>()->shown, &rows.back());
        }
        EXPECT_FLOAT_EQ(
            s.content.Transform().Size().y,
            ScrollList::PAD_TOP + float(c.count) * ScrollList::STEP - ScrollList::SPACING)
            << c.what << ": as tall as every row";
    }
}

TEST(WindowedLister, ScrollingHandsTheBuiltItemsOnToTheRowsComingIntoView) {
    ScrollList s;
    const std::vector<Row> rows = MakeRows(3000);
    s.lister->List(Pointers(rows));
    s.scene.RunFrame();
    // Gathers the distinct tiles over all positions. New tiles for each position would make this
    // set grow with every jump.
    std::set<const Object*> made;
    // The step from 0.5 to 0.499 moves about 75 of the 74905 units of scroll, three rows, so old
    // and new windows overlap. The other jumps leave no visible row in common.
    for (const float position : {0.5f, 0.499f, 0.0f, 1.0f, 0.25f}) {
        s.scroll->SetVerticalNormalizedPosition(position);
        s.scene.RunFrame();
        s.ExpectConsistentWindow(rows, "at " + std::to_string(position));
        for (const auto& item : s.lister->items) made.insert(item.Get());
    }
    EXPECT_LT(made.size(), 40u) << "items are reused, not made per row";
    EXPECT_LT(s.content.ChildCount(), 25u) << "the prototype, two spacers and the built items";
}

TEST(WindowedLister, AGridWindowsWholeRowsAndFollowsAChangeInItsColumns) {
    ScrollList s(true, ScrollList::Layout::Grid);
    const std::vector<Row> rows = MakeRows(3001);  // the last row half full
    s.lister->List(Pointers(rows));
    s.scene.RunFrame();
    // Checked first, because the window check takes its column count from the grid itself and
    // would accept another number.
    ASSERT_EQ(s.Columns(), 2u);
    s.ExpectConsistentWindow(rows, "at the top");
    EXPECT_LT(s.lister->items.size(), 40u);
    for (const float position : {0.5f, 0.499f, 1.0f, 0.0f, 0.25f}) {
        s.scroll->SetVerticalNormalizedPosition(position);
        s.scene.RunFrame();
        s.ExpectConsistentWindow(rows, "at " + std::to_string(position));
    }
    // Narrower tiles no longer fit two to a row: the window is worked out
    // again for one column.
    s.grid->minCellWidth = 150;
    // Two cells of 150 with 5 between need 305 units and the content has 200. Scrolling and two
    // frames follow before the window is checked against the new column count.
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    s.scene.RunFrame();
    s.scene.RunFrame();
    ASSERT_EQ(s.Columns(), 1u);
    s.ExpectConsistentWindow(rows, "in one column");
}

TEST(WindowedLister, AFailingContentIsDroppedAndAShortListingEndsTheWindow) {
    ScrollList s;
    std::vector<Row> rows = MakeRows(200);
    // The untitled row makes ShowContent throw. It lies within the first window, so the failure
    // comes up during the first frames of the listing.
    rows[2].title.clear();
    LogCapture log;
    s.lister->List(Pointers(rows));
    s.scene.RunFrame();
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    // The failed row leaves the contents altogether, so the height below is worked out for 199
    // rows as well.
    EXPECT_EQ(s.lister->ContentCount(), 199u);
    ASSERT_GT(s.lister->items.size(), 3u);
    EXPECT_EQ(s.lister->items[1]->GetComponent<RowItem>()->shown, &rows[1]);
    EXPECT_EQ(s.lister->items[2]->GetComponent<RowItem>()->shown, &rows[3]) << "the next moves up";
    EXPECT_FLOAT_EQ(s.content.Transform().Size().y,
                    ScrollList::PAD_TOP + 199 * ScrollList::STEP - ScrollList::SPACING);

    const std::vector<Row> few = MakeRows(3);
    // Scrolled away from the top, so rows above the window are not built. The short listing that
    // follows has to start at the top again.
    s.scroll->SetVerticalNormalizedPosition(0.3f);
    s.scene.RunFrame();
    s.lister->List(Pointers(few));
    s.scene.RunFrame();
    EXPECT_FALSE(s.lister->IsWindowed());
    ASSERT_EQ(s.lister->items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.lister->items[i]->GetComponent<RowItem>()->shown, &few[i]);
        EXPECT_NEAR(s.RowOf(*s.lister->items[i]), float(i), 1e-3f) << "no spacer left above";
    }
    EXPECT_FLOAT_EQ(s.content.Transform().Size().y,
                    ScrollList::PAD_TOP + 3 * ScrollList::STEP - ScrollList::SPACING);
}

TEST(WindowedLister, AnItemThatCannotBeMadeIsReportedOnceNotAtEveryFrame) {
    ScrollList s;
    // Child(0) is the prototype; tiles made from it after this have no RowItem to show a row with.
    s.content.Child(0).GetComponent<RowItem>()->Destroy();  // the tiles lack the item interface
    s.scene.RunFrame();
    const std::vector<Row> rows = MakeRows(200);
    LogCapture log;
    s.lister->List(Pointers(rows));
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    // The list has also been scrolled, so the lister has several occasions to try again, yet the
    // error may be logged only once.
    s.scene.RunFrames(3);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(s.lister->items.empty());
}

TEST(WindowedLister, AnItemsEnableStepThatClearsDuringTheWindowsSpawnLeavesNoTile) {
    ScrollList s;
    const std::vector<Row> rows = MakeRows(200);
    s.lister->List(Pointers(rows));
    s.scene.RunFrame();
    // The second item made clears: the first was made for a listing that no
    // longer stands.
    int enables = 0;
    // Set on the prototype after the first window was built: items already there lack the hook,
    // and clones made from now on carry it. Clear therefore runs inside the spawning of the second
    // new item.
    s.content.Child(0).GetComponent<RowItem>()->onEnable = [&] {
        if (++enables == 2) s.lister->Clear();
    };
    // Further down the window is larger, so new items are made.
    s.scroll->SetVerticalNormalizedPosition(0.1f);
    s.scene.RunFrame();
    s.scene.RunFrame();
    // Exactly two: spawning stops at the clear, and the frames afterwards do not start it again.
    EXPECT_EQ(enables, 2);
    EXPECT_FALSE(s.lister->IsWindowed());
    EXPECT_TRUE(s.lister->items.empty());
    std::size_t active = 0;
    // Counts the prototype too, so it must be inactive as well.
    for (std::size_t i = 0; i < s.content.ChildCount(); ++i)
        if (s.content.Child(i).ActiveSelf()) ++active;
    EXPECT_EQ(active, 0u) << "no tile left behind in the column";
}
