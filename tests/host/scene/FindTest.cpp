/*
 * Checks component and object lookups over one small tree with an inactive branch, and how that
 * tree changes when objects are reordered or moved. The fixture builds the tree anew for each test
 * and numbers the Colorer components, so a search result can be compared as a list of ids that
 * shows both what was found and in what order. Searches from an object include inactive objects by
 * default, while searches of the whole scene leave them out.
 */
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/scene/Scene.h"

using namespace host;

namespace {

class Colorer : public Component {
    HOST_COMPONENT(Colorer)
public:
    explicit Colorer(int id = 0) : id(id) {}
    int id;
};

class Controller : public Component {
    HOST_COMPONENT(Controller)
};

// Not derived from Component, so a lookup by this type has to match on what the component really
// is, not on its component base.
struct IListItem {
    virtual ~IListItem() = default;
    virtual int Shown() const = 0;
};

class Tile : public Component, public IListItem {
    HOST_COMPONENT(Tile)
public:
    int Shown() const override { return 7; }
};

// Keeps the order of the search, so comparing ids also checks the traversal. The pointers must not
// be null.
std::vector<int> Ids(const std::vector<Colorer*>& found) {
    std::vector<int> ids;
    for (auto* c : found) ids.push_back(c->id);
    return ids;
}

}  // namespace

// Panel
//   A (Colorer 1)
//     Hidden (inactive, Colorer 2)
//       Deep (Colorer 3)
//   B (Colorer 4, Colorer 5)
struct FindFixture : ::testing::Test {
    // Members are initialized in the order they are declared, and each reference is made from one
    // above it. The scene must therefore stay first and parents must come before their children.
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    Object& a = panel.CreateChild("A");
    Object& hidden = a.CreateChild("Hidden");
    Object& deep = hidden.CreateChild("Deep");
    Object& b = panel.CreateChild("B");

    void SetUp() override {
        a.AddComponent<Colorer>(1);
        hidden.AddComponent<Colorer>(2);
        deep.AddComponent<Colorer>(3);
        b.AddComponent<Colorer>(4);
        b.AddComponent<Colorer>(5);
        // Only Hidden's own flag is cleared. Deep keeps its flag but is inactive through its
        // parent, so searches for active objects drop both 2 and 3.
        hidden.SetActive(false);
    }
};

TEST_F(FindFixture, ChildSearchIncludesInactiveObjectsUnlessToldNot) {
    EXPECT_EQ(Ids(panel.GetComponentsInChildren<Colorer>()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(panel.GetComponentsInChildren<Colorer>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(panel.GetComponentsInChildren<Colorer>(false)), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(hidden.GetComponentInChildren<Colorer>()->id, 2);
    // The start object gets no exception: it is inactive itself, and so is everything below it.
    EXPECT_EQ(hidden.GetComponentInChildren<Colorer>(false), nullptr);
    EXPECT_EQ(panel.GetComponentInChildren<Colorer>()->id, 1) << "depth first, itself first";
}

TEST_F(FindFixture, ParentSearchStartsAtItselfAndWalksUp) {
    Controller& controller = panel.AddComponent<Controller>();
    EXPECT_EQ(deep.GetComponentInParent<Controller>(), &controller);
    EXPECT_EQ(deep.GetComponentInParent<Colorer>()->id, 3);
    // Deep (3) and Hidden (2) are both inactive, so the first match on the way up is A with 1.
    EXPECT_EQ(deep.GetComponentInParent<Colorer>(false)->id, 1) << "skips inactive objects";
    EXPECT_EQ(scene.CreateObject("Lone").GetComponentInParent<Controller>(), nullptr);
}

TEST_F(FindFixture, SceneSearchesFindOnlyActiveObjectsInSceneOrder) {
    EXPECT_EQ(scene.FindFirstObjectOfType<Colorer>()->id, 1);
    EXPECT_EQ(Ids(scene.FindObjectsOfType<Colorer>()), (std::vector<int>{1, 4, 5}));
    a.SetActive(false);
    // Switching A off takes 1 away as well. Panel has no Colorer of its own, so B's first one, 4,
    // is now first in the scene.
    EXPECT_EQ(scene.FindFirstObjectOfType<Colorer>()->id, 4);
    EXPECT_EQ(scene.FindFirstObjectOfType<Controller>(), nullptr);
}

TEST_F(FindFixture, FindsByInterfaceAndByPath) {
    b.AddComponent<Tile>();
    IListItem* item = b.GetComponent<IListItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Shown(), 7);
    // A scene path begins with the name of a root, while Find on an object starts with the name of
    // one of its children. Inactive objects are found by path too.
    EXPECT_EQ(scene.FindObject("Panel/A/Hidden/Deep"), &deep);
    EXPECT_EQ(panel.Find("B"), &b);
    EXPECT_EQ(scene.FindObject("Panel/Missing"), nullptr);
}

TEST_F(FindFixture, SiblingOrderAndReparenting) {
    EXPECT_EQ(b.SiblingIndex(), 1u);
    b.SetAsFirstSibling();
    EXPECT_EQ(&panel.Child(0), &b);
    // The depth-first walk follows sibling order, so moving B to the front puts its 4 and 5 ahead
    // of A's branch.
    EXPECT_EQ(Ids(panel.GetComponentsInChildren<Colorer>()), (std::vector<int>{4, 5, 1, 2, 3}));
    b.SetAsLastSibling();
    EXPECT_EQ(b.SiblingIndex(), 1u);

    // Moving an active object under an inactive one disables it, and back.
    deep.SetParent(&b);
    // Deep's own flag was never cleared, so leaving Hidden is enough to make it active.
    EXPECT_TRUE(deep.ActiveInHierarchy());
    EXPECT_EQ(deep.Parent(), &b);
    EXPECT_EQ(b.ChildCount(), 1u);
    deep.SetParent(&hidden);
    EXPECT_FALSE(deep.ActiveInHierarchy());
    deep.SetParent(nullptr);
    EXPECT_EQ(deep.Parent(), nullptr);
    // An object without a parent becomes the last root of the scene.
    EXPECT_EQ(&scene.Root(scene.RootCount() - 1), &deep);
    // Panel now hangs under Deep, with A back as its first child, so the next move would put Deep
    // under its own grandchild and close a loop.
    panel.SetParent(&deep);
    EXPECT_EQ(deep.ChildCount(), 1u);
    LogCapture log;
    deep.SetParent(&panel.Child(0));  // its own descendant: refused
    // A refused move leaves the tree as it was and reports one error.
    EXPECT_EQ(deep.Parent(), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{
                  "Cannot move Deep (Object) under itself or its own descendant A (Object)"});
}
