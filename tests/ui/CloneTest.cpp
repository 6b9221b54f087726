/*
 * Checks that cloning a list row which itself holds a list gives a copy whose references point
 * inside that copy. The outer lister clones the row once per number, and each clone's Row then has
 * its own inner lister clone that many cells. The test compares every wired reference with the
 * component found in the same copy, and finally looks at the prototype row.
 */
#include <gtest/gtest.h>

#include "host/scene/Scene.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/GenericLister.h"
#include "ui/VerticalContentTweener.h"
#include "ui/VisibilityController.h"

using host::Object;
using host::Scene;

namespace {

using Rows = ui::GenericLister<int>;
using Cells = ui::GenericLister<char>;

class Cell : public host::Component, public ui::IListItem<char> {
    HOST_COMPONENT(Cell)
public:
    // Records which lister initialized the cell, so the test can tell a copy's own lister from the
    // prototype's.
    Cells* owner = nullptr;
    char shown = 0;
    void Initialize(Cells& lister) override { owner = &lister; }
    void ShowContent(const char& c) override { shown = c; }
};

// A row holding a fold-out list of cells, as the results overview has.
class Row : public host::Component, public ui::IListItem<int> {
    HOST_COMPONENT(Row)
public:
    host::Ref<Cells> cells;
    void Initialize(Rows&) override {}
    void ShowContent(const int& n) override { cells->List(std::vector<char>(std::size_t(n), 'x')); }
    // A Ref member has to be passed on here, after those of the base class, for the visitor to
    // reach it.
    void VisitRefs(host::RefVisitor& visit) override {
        Component::VisitRefs(visit);
        visit(cells);
    }
};

}  // namespace

TEST(Clone, ARowClonedWithItsFoldOutListRefersToItsOwnParts) {
    Scene scene;
    Object& rows = scene.CreateObject("Rows");
    Object& row = rows.CreateChild("Row");
    Object& fold = row.CreateChild("Fold");
    auto& fitter = fold.AddComponent<ui::CustomContentSizeFitter>();
    auto& tweener = fold.AddComponent<ui::VerticalContentTweener>();
    tweener.sizeFitter = &fitter;
    auto& controller = fold.AddComponent<ui::VisibilityController>();
    controller.mode = ui::AppearMode::Custom;
    controller.customTweener = &tweener;
    // The fold's only child is the prototype that its Cells lister clones.
    fold.CreateChild("Cell").AddComponent<Cell>();
    row.AddComponent<Row>().cells = &fold.AddComponent<Cells>();
    auto& lister = rows.AddComponent<Rows>();

    // The values are cell counts: the first copy gets 2 cells and the second 3, hence the i + 2
    // below.
    lister.List(std::vector<int>{2, 3});

    ASSERT_EQ(lister.items.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        Object& copy = *lister.items[i];
        Object& copyFold = *copy.Find("Fold");
        auto* copyController = copyFold.GetComponent<ui::VisibilityController>();
        auto* copyTweener = copyFold.GetComponent<ui::VerticalContentTweener>();
        EXPECT_EQ(copyController->customTweener.Get(), copyTweener);
        EXPECT_EQ(copyTweener->sizeFitter.Get(),
                  copyFold.GetComponent<ui::CustomContentSizeFitter>());
        // The test never sets `trans`, so this covers a reference the controller holds by itself.
        EXPECT_EQ(copyController->trans.Get(), &copyFold.Transform());

        Cells& copyCells = *copy.GetComponent<Row>()->cells;
        EXPECT_EQ(&copyCells.GetObject(), &copyFold);
        EXPECT_EQ(copyCells.ItemPrototype(), &copyFold.Child(0)) << "clones from its own prototype";
        ASSERT_EQ(copyCells.items.size(), i + 2);
        for (const auto& cell : copyCells.items) {
            EXPECT_EQ(cell->Parent(), &copyFold);
            EXPECT_EQ(cell->GetComponent<Cell>()->owner, &copyCells)
                << "initialized by the copy's own lister";
            EXPECT_EQ(cell->GetComponent<Cell>()->shown, 'x');
        }
    }
    EXPECT_EQ(fold.ChildCount(), 1u) << "the prototype row's own list is untouched";
}
