/*
 * Checks what a copy of an object tree shares with its prototype and what it gets for itself. The
 * prototype carries a component with references into its own subtree and out of it, and that
 * component's VisitRefs tells the copying code which fields to redirect and which to drop. Fields
 * not passed to the visitor are copied by value. The copy's references are redirected before it
 * awakens, and its lifecycle starts from the beginning instead of continuing the prototype's.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"

using namespace host;

namespace {

class Label : public Component {
    HOST_COMPONENT(Label)
public:
    std::string text;
    Event<Label> OnChanged;
};

// A tile whose refs point into its own subtree and out of it.
class Tile : public Component {
    HOST_COMPONENT(Tile)
public:
    Ref<Label> nameText;  // inside
    Ref<Object> badge;    // inside
    Ref<Label> header;    // outside
    std::vector<Ref<Label>> labels;
    Ref<Tile> self;
    std::shared_ptr<int> record;  // plain state, copied as is
    std::string seenInAwake;
    Continuation pending;

    // A reference left out here would still point at the prototype after copying. The pending
    // continuation is forgotten because the scheduled call belongs to the original alone.
    void VisitRefs(RefVisitor& visit) override {
        visit(nameText, badge, header, labels, self);
        visit.Forget(pending);
    }

protected:
    void Awake() override {
        Component::Awake();
        // Records what the reference pointed at when the component awoke, which is how a test can
        // tell whether redirecting came first.
        seenInAwake = nameText ? nameText->GetObject().Name() + "@" +
                                     std::to_string(nameText->GetObject().SiblingIndex())
                               : "none";
    }
};

// A concrete component derived from another without repeating the macro
// would clone as its base.
class Base : public Component {
    HOST_COMPONENT(Base)
};
// Inherits everything from Base, including what the macro defined, so it has no clone of its own.
class Forgotten : public Base {};

}  // namespace

struct InstantiateFixture : ::testing::Test {
    // Initialized in declaration order: the scene first, then each parent before the children made
    // from it.
    Scene scene;
    Object& header = scene.CreateObject("Header");
    Object& list = scene.CreateObject("List");
    Object& prototype = list.CreateChild("Item");
    Object& name = prototype.CreateChild("Name");
    Object& badge = prototype.CreateChild("Badge");
    Tile* tile = nullptr;

    void SetUp() override {
        header.AddComponent<Label>().text = "header";
        name.AddComponent<Label>().text = "proto name";
        badge.SetActive(false);
        // The object is active, so the component awakens inside this call, before nameText is set.
        // The prototype's own seenInAwake is therefore "none".
        tile = &prototype.AddComponent<Tile>();
        tile->nameText = name.GetComponent<Label>();
        tile->badge = badge;
        tile->header = header.GetComponent<Label>();
        // One entry inside the subtree and one outside, so the elements of a single vector have to
        // be treated differently.
        tile->labels = {name.GetComponent<Label>(), header.GetComponent<Label>()};
        tile->self = *tile;
        tile->record = std::make_shared<int>(42);
        prototype.Transform().SetSizeDelta({300, 80});
        prototype.Transform().SetLocalScale({2, 2, 1});
    }
};

TEST_F(InstantiateFixture, RefsIntoTheSubtreePointAtTheCopyAndOthersKeepTheirTarget) {
    Object& copy = scene.Instantiate(prototype, &list);
    // The prototype is the list's only other child, at index 0.
    EXPECT_EQ(&list.Child(1), &copy) << "the copy is the parent's last child";
    Tile* t = copy.GetComponent<Tile>();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t, tile);

    Object* copiedName = copy.Find("Name");
    Object* copiedBadge = copy.Find("Badge");
    ASSERT_NE(copiedName, nullptr);
    ASSERT_NE(copiedBadge, nullptr);
    EXPECT_EQ(t->nameText.Get(), copiedName->GetComponent<Label>());
    EXPECT_EQ(t->badge.Get(), copiedBadge);
    EXPECT_EQ(t->header.Get(), header.GetComponent<Label>());
    EXPECT_EQ(t->labels[0].Get(), copiedName->GetComponent<Label>());
    EXPECT_EQ(t->labels[1].Get(), header.GetComponent<Label>());
    // The component is part of the copied subtree itself, so a reference to it follows the copy as
    // well.
    EXPECT_EQ(t->self.Get(), t);
    // The original is untouched.
    EXPECT_EQ(tile->nameText.Get(), name.GetComponent<Label>());
    EXPECT_EQ(tile->self.Get(), tile);
}

TEST_F(InstantiateFixture, CopiesStateNamesActiveFlagsAndTransforms) {
    name.GetComponent<Label>()->OnChanged.Add([] {});
    // Gives the original a call that is still waiting, so the copy's empty handle can be told
    // apart from one that was never set.
    tile->pending = tile->RunAfter(10, [] {});
    Object& copy = scene.Instantiate(prototype, &list);
    EXPECT_FALSE(copy.GetComponent<Tile>()->pending.IsPending()) << "handles are not shared";
    EXPECT_TRUE(tile->pending.IsPending());
    EXPECT_EQ(copy.Name(), "Item");
    EXPECT_EQ(copy.Find("Name")->GetComponent<Label>()->text, "proto name");
    EXPECT_FALSE(copy.Find("Badge")->ActiveSelf());
    EXPECT_TRUE(copy.Find("Name")->ActiveInHierarchy());
    EXPECT_EQ(copy.Transform().SizeDelta(), (Vector2{300, 80}));
    EXPECT_EQ(copy.Transform().LocalScale(), (Vector3{2, 2, 1}));
    // The shared pointer is copied and not what it points at, so both tiles refer to the same
    // integer.
    EXPECT_EQ(copy.GetComponent<Tile>()->record, tile->record) << "plain state is shared as is";
    EXPECT_FALSE(copy.Find("Name")->GetComponent<Label>()->OnChanged.HasHandlers())
        << "handlers are not copied";
}

TEST_F(InstantiateFixture, CopyAwakensAfterRemappingAndStaysInactiveLikeItsPrototype) {
    Object& first = scene.Instantiate(prototype, &list);
    // This cannot have been carried over from the prototype, which saw "none". The copy set it in
    // its own Awake, with the reference already in place.
    EXPECT_EQ(first.GetComponent<Tile>()->seenInAwake, "Name@0");
    EXPECT_TRUE(first.GetComponent<Tile>()->IsAwake());

    prototype.SetActive(false);
    Object& second = scene.Instantiate(prototype, &list);
    EXPECT_FALSE(second.ActiveSelf());
    Tile* t = second.GetComponent<Tile>();
    // The copy takes over the cleared active flag, so its Awake waits for the first activation.
    // Its references are redirected all the same.
    EXPECT_FALSE(t->IsAwake()) << "an inactive copy is not created yet";
    second.SetActive(true);
    EXPECT_TRUE(t->IsAwake());
    EXPECT_EQ(t->nameText.Get(), second.Find("Name")->GetComponent<Label>());
}

TEST_F(InstantiateFixture, CopyUnderAnotherParentKeepsLocalValues) {
    Object& copy = scene.Instantiate(prototype, &header);
    EXPECT_EQ(copy.Parent(), &header);
    EXPECT_EQ(copy.Transform().LocalScale(), (Vector3{2, 2, 1}));
    Object& rootCopy = scene.Instantiate(prototype, nullptr);
    EXPECT_EQ(rootCopy.Parent(), nullptr);
}

TEST(Instantiate, ComponentWithoutItsOwnCloneIsReportedAndLeftOut) {
    Scene scene;
    Object& prototype = scene.CreateObject("P");
    prototype.AddComponent<Forgotten>();
    LogCapture log;
    Object& copy = scene.Instantiate(prototype, nullptr);
    // Looking for Base would also find a Forgotten, so this shows that neither the right type nor
    // a sliced copy was added.
    EXPECT_EQ(copy.GetComponent<Base>(), nullptr);
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(LogLevel::Error)[0].find("HOST_COMPONENT"), std::string::npos);
}

TEST(Instantiate, LifecycleOfTheCopyStartsAfresh) {
    std::vector<std::string> j;
    Scene scene;
    Object& prototype = scene.CreateObject("P");
    prototype.AddComponent<Recorder>(&j);
    scene.RunFrame();
    j.clear();
    Object& copy = scene.Instantiate(prototype, nullptr);
    copy.SetName("Copy");
    scene.RunFrame();
    // The copy awakens inside Instantiate while it still bears the copied name, so those entries
    // say "P". Start waits for the frame, by which time the object has been renamed. That Start
    // runs at all shows the prototype's started state was not taken over.
    EXPECT_EQ(WithoutFrameSteps(j),
              (std::vector<std::string>{"P.Awake", "P.OnEnable", "Copy.Start"}));
}
