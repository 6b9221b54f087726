/*
 * Exercises a component that fills a list of items, either by cloning a prototype child for each
 * content or by using items placed beforehand. A listing hands the contents to the items in order,
 * keeps those it has, clones more when a spawning list runs short and requests the destruction of
 * surplus ones, which leave with the next frame. Its public items vector is the state the tests
 * read back after each call. Setters and enable steps may clear or list again while a listing is
 * running, and the last tests fix what remains then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Log.h"
#include "host/gui/Label.h"
#include "host/gui/Text.h"
#include "host/scene/Scene.h"
#include "ui/GenericLister.h"

using host::LogCapture;
using host::LogLevel;
using host::Object;
using host::Ref;
using host::Scene;
using host::Vector3;

namespace {

// The lists hold pointers to cards, so a card has to outlive the listing that uses it. In return
// the tests can compare addresses and tell apart cards with equal contents.
struct Card {
    int id = 0;
    std::string title;  // a card without a title cannot be shown
};

using CardLister = ui::GenericLister<const Card*>;

// The test's own list item: remembers what it was told.
class CardItem : public host::Component, public ui::IListItem<const Card*> {
    HOST_COMPONENT(CardItem)
public:
    // Stays at 1 for a spawned item however often it is listed again, and at 0 for the prototype
    // and for placed items.
    int initializeCalls = 0;
    CardLister* lister = nullptr;
    const Card* shown = nullptr;

    void Initialize(CardLister& owner) override {
        ++initializeCalls;
        lister = &owner;
    }
    void ShowContent(const Card* const& card) override {
        // Thrown before shown is set, so a refused card leaves the earlier value in place. The
        // error rejects this one content and the listing goes on with the next.
        if (card->title.empty()) throw ui::ListItemError("card has no title");
        shown = card;
    }
};

std::vector<const Card*> Pointers(const std::vector<Card>& cards) {
    std::vector<const Card*> out;
    // The loop variable has to be a reference: with a copy, each pointer would be the address of a
    // local that is gone after the step. The results point into the caller's vector, which must
    // not be resized or destroyed while they are in use.
    for (const Card& c : cards) out.push_back(&c);
    return out;
}

CardItem& ItemOf(const Ref<Object>& item) {
    // Neither the reference nor the component is checked, so the item must still exist and carry a
    // CardItem.
    return *item->GetComponent<CardItem>();
}

// A lister object "List" whose first child is the prototype "Tile".
struct ListScene {
    // Members are initialized in the order of their declaration, so the scene has to come first
    // and the tile before the component on it.
    Scene scene;
    Object& list = scene.CreateObject("List");
    Object& tile = list.CreateChild("Tile");
    CardItem& prototypeItem = tile.AddComponent<CardItem>();

    // Left to each test, so that the tile can be given more components first. The list is active,
    // so the lister's creation step runs in here and hides the tile.
    CardLister& AddLister() { return list.AddComponent<CardLister>(); }
};

// Lives at namespace scope, so pointers into it stay valid for the whole run.
const std::vector<Card> CARDS = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}};

// The first `count` of CARDS.
std::vector<const Card*> FirstCards(std::size_t count) {
    std::vector<const Card*> out = Pointers(CARDS);
    // The count may be at most 5. A larger one would pad the result with null pointers, which
    // ShowContent dereferences.
    out.resize(count);
    return out;
}

}  // namespace

TEST(Lister, ListingFiveThreeFiveReusesItemsAndInitializesOnlyNewOnes) {
    ListScene s;
    CardLister& lister = s.AddLister();
    EXPECT_FALSE(s.tile.ActiveSelf()) << "the first child is the prototype, never shown";

    lister.List(Pointers(CARDS));
    ASSERT_EQ(lister.items.size(), 5u);
    // Five items and the hidden prototype make six children.
    ASSERT_EQ(s.list.ChildCount(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lister.items[i].Get(), &s.list.Child(i + 1)) << "items follow the prototype";
        EXPECT_TRUE(lister.items[i]->ActiveInHierarchy());
        EXPECT_EQ(ItemOf(lister.items[i]).initializeCalls, 1);
        EXPECT_EQ(ItemOf(lister.items[i]).lister, &lister);
        EXPECT_EQ(ItemOf(lister.items[i]).shown, &CARDS[i]);
    }
    EXPECT_EQ(s.prototypeItem.initializeCalls, 0);
    // A copy of the references, so that later listings can be checked for the same objects and not
    // merely for equal contents.
    const std::vector<Ref<Object>> firstFive = lister.items;

    const std::vector<Card> three = {{10, "x"}, {11, "y"}, {12, "z"}};
    lister.List(Pointers(three));
    ASSERT_EQ(lister.items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lister.items[i], firstFive[i]) << "kept, not recreated";
        EXPECT_EQ(ItemOf(lister.items[i]).shown, &three[i]);
        EXPECT_EQ(ItemOf(lister.items[i]).initializeCalls, 1);
    }
    // Surplus items leave the items vector at once but are only marked for destruction. After the
    // next frame the prototype and three items remain, hence four children.
    EXPECT_TRUE(firstFive[3]->IsDestroyRequested());
    EXPECT_TRUE(firstFive[4]->IsDestroyRequested());
    s.scene.RunFrame();
    EXPECT_EQ(s.list.ChildCount(), 4u);

    lister.List(Pointers(CARDS));
    ASSERT_EQ(lister.items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Only the first three can be the old objects. The other two are new clones, which is why
        // their initializeCalls is 1 as well.
        if (i < 3) {
            EXPECT_EQ(lister.items[i], firstFive[i]);
        }
        EXPECT_EQ(ItemOf(lister.items[i]).initializeCalls, 1);
        EXPECT_EQ(ItemOf(lister.items[i]).shown, &CARDS[i]);
        EXPECT_EQ(lister.items[i].Get(), &s.list.Child(i + 1));
    }
}

TEST(Lister, PlaceholderFollowsSpawningListingsAndClear) {
    ListScene s;
    Object& placeholder = s.scene.CreateObject("Empty");
    CardLister& lister = s.AddLister();
    lister.SetEmptyPlaceholder(&placeholder);

    lister.List(std::vector<const Card*>{});
    EXPECT_TRUE(placeholder.ActiveSelf());
    lister.List(FirstCards(1));
    EXPECT_FALSE(placeholder.ActiveSelf());
    // A null list also removes the item from the listing before, just as an empty one does.
    lister.List(nullptr);
    EXPECT_TRUE(placeholder.ActiveSelf()) << "no list at all lists nothing";
    EXPECT_TRUE(lister.items.empty());

    lister.List(FirstCards(2));
    EXPECT_FALSE(placeholder.ActiveSelf());
    lister.Clear();
    EXPECT_TRUE(placeholder.ActiveSelf()) << "cleared, the list is empty again";
}

TEST(Lister, PlacedItemsAreShownButNeverInitializedAndClearDestroysThem) {
    Scene scene;
    Object& list = scene.CreateObject("List");
    // Off while it is wired: a lister still set to spawn would take P0 for its prototype and hide
    // it.
    list.SetActive(false);
    std::vector<Ref<Object>> placed;
    for (const char* name : {"P0", "P1", "P2"}) {
        Object& o = list.CreateChild(name);
        o.AddComponent<CardItem>();
        placed.emplace_back(o);
    }
    Object& placeholder = scene.CreateObject("Empty");
    placeholder.SetActive(false);
    CardLister& lister = list.AddComponent<CardLister>();
    lister.spawnItems = false;
    lister.items = placed;
    lister.SetEmptyPlaceholder(&placeholder);
    list.SetActive(true);

    LogCapture log;
    lister.List(Pointers(CARDS));  // five contents, three items
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ItemOf(placed[i]).shown, &CARDS[i]);
        EXPECT_EQ(ItemOf(placed[i]).initializeCalls, 0);
    }
    // Cards 3 and 4 both lack an item, yet only the first of them is reported.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u)
        << "stops at the first content without item";
    EXPECT_EQ(lister.items.size(), 3u);

    lister.List(std::vector<const Card*>{});
    EXPECT_FALSE(placeholder.ActiveSelf()) << "a non-spawning listing leaves the placeholder";
    lister.Clear();
    EXPECT_TRUE(placeholder.ActiveSelf());
    EXPECT_TRUE(lister.items.empty());
    // No frame has run since the clear, so the marked objects can still be reached through the
    // test's own references.
    for (const auto& item : placed) EXPECT_TRUE(item->IsDestroyRequested());
}

TEST(Lister, AFailingItemCostsOnlyItself) {
    ListScene s;
    CardLister& lister = s.AddLister();
    const std::vector<Card> cards = {{0, "a"}, {1, ""}, {2, "c"}, {3, "d"}};
    LogCapture log;

    lister.List(Pointers(cards));

    // The items close up after a failure: index 1 now holds cards[2]. An index in items therefore
    // equals the index of the content only as long as nothing failed.
    ASSERT_EQ(lister.items.size(), 3u);
    EXPECT_EQ(ItemOf(lister.items[0]).shown, &cards[0]);
    EXPECT_EQ(ItemOf(lister.items[1]).shown, &cards[2]);
    EXPECT_EQ(ItemOf(lister.items[2]).shown, &cards[3]);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the message begins.
    EXPECT_EQ(errors[0].rfind("List (", 0), 0u) << "the lister is the context: " << errors[0];
    EXPECT_NE(errors[0].find("card has no title"), std::string::npos) << errors[0];
    s.scene.RunFrame();
    EXPECT_EQ(s.list.ChildCount(), 4u) << "the failed item was destroyed";
}

TEST(Lister, ListedBeforeItsCreationStepRunsThatStepOnce) {
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    // An inactive parent holds back the creation steps of both listers below it.
    panel.SetActive(false);

    Object& spawning = panel.CreateChild("Spawning");
    spawning.CreateChild("Tile").AddComponent<CardItem>();
    CardLister& spawner = spawning.AddComponent<CardLister>();

    Object& placing = panel.CreateChild("Placing");
    Ref<Object> placed(placing.CreateChild("P0"));
    placed->AddComponent<CardItem>();
    CardLister& placer = placing.AddComponent<CardLister>();
    placer.spawnItems = false;
    placer.items = {placed};

    // Listing this early forces the lister to do its creation work itself, including hiding the
    // prototype.
    spawner.List(FirstCards(2));
    placer.List(FirstCards(1));
    ASSERT_EQ(spawner.items.size(), 2u);
    EXPECT_FALSE(spawning.Child(0).ActiveSelf());

    panel.SetActive(true);  // the host's creation step comes now
    // The host's later creation step must neither initialize the two items again nor throw them
    // away.
    ASSERT_EQ(spawner.items.size(), 2u);
    for (const auto& item : spawner.items) {
        EXPECT_EQ(ItemOf(item).initializeCalls, 1);
        EXPECT_TRUE(item->ActiveInHierarchy());
    }
    EXPECT_EQ(ItemOf(placed).initializeCalls, 0) << "placed items never meet the initializer";
    EXPECT_EQ(ItemOf(placed).shown, &CARDS[0]);

    // The first two items are reused and the third is a new clone, so only that one can show that
    // new items still get initialized.
    spawner.List(FirstCards(3));
    EXPECT_EQ(ItemOf(spawner.items[2]).initializeCalls, 1) << "the initializer is still installed";
}

TEST(Lister, ACloneKeepsThePrototypesLocalScale) {
    Scene scene;
    Object& shelf = scene.CreateObject("Shelf");
    shelf.Transform().SetLocalScale({3, 3, 1});
    Object& prototype = shelf.CreateChild("Tile");
    prototype.Transform().SetLocalScale({2, 2, 1});
    prototype.AddComponent<CardItem>();

    Object& list = scene.CreateObject("List");
    list.Transform().SetLocalScale({0.5f, 0.5f, 1});
    // Inactive until the prototype is set, because the list has no child that the creation step
    // could take instead.
    list.SetActive(false);
    CardLister& lister = list.AddComponent<CardLister>();
    lister.SetItemPrototype(&prototype);
    list.SetActive(true);
    EXPECT_FALSE(prototype.ActiveSelf()) << "an explicit prototype is deactivated too";

    lister.List(FirstCards(1));
    ASSERT_EQ(lister.items.size(), 1u);
    EXPECT_EQ(lister.items[0]->Parent(), &list);
    // The clone keeps its local 2 under the list's 0.5, for an overall scale of 1. Keeping the
    // prototype's overall scale of 3 * 2 = 6 would have needed a local scale of 12.
    EXPECT_EQ(lister.items[0]->Transform().LocalScale(), (Vector3{2, 2, 1}));
}

TEST(Lister, WithNothingToCloneFailsAtEveryListingUntilAPrototypeAppears) {
    Scene scene;
    Object& list = scene.CreateObject("List");
    LogCapture log;
    CardLister& lister = list.AddComponent<CardLister>();
    lister.List(FirstCards(1));
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 3u)
        << "the creation step fails at creation, at enabling and at the listing";
    EXPECT_TRUE(lister.items.empty());

    // A failed creation step does not count as done. The next listing tries it again and finds
    // this tile as the first child.
    list.CreateChild("Tile").AddComponent<CardItem>();
    lister.List(FirstCards(1));
    ASSERT_EQ(lister.items.size(), 1u);
    EXPECT_EQ(ItemOf(lister.items[0]).shown, &CARDS[0]);
}

TEST(Lister, AnItemWithoutTheItemInterfaceStopsTheListingAndLeavesNoBlankTile) {
    Scene scene;
    Object& list = scene.CreateObject("List");
    list.CreateChild("Tile");  // nothing on it implements the item interface
    CardLister& lister = list.AddComponent<CardLister>();
    LogCapture log;

    // Unlike a refused card, a missing interface would fail for each of the five contents, so the
    // listing ends after one error. The clone made for the first content has to go too.
    lister.List(Pointers(CARDS));

    EXPECT_TRUE(lister.items.empty());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    scene.RunFrame();
    EXPECT_EQ(list.ChildCount(), 1u) << "only the prototype is left";
}

TEST(Lister, TextsGoIntoEachItemsFirstSwitchedOnPlainLabel) {
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    panel.SetActive(false);  // listed while hidden, before the host creates the lister
    Object& list = panel.CreateChild("List");
    Object& tile = list.CreateChild("Tile");
    tile.AddComponent<host::Label>();  // a rich-text label is not a plain one
    Object& off = tile.CreateChild("Off");
    off.AddComponent<host::Text>();
    off.SetActive(false);
    tile.CreateChild("Caption").AddComponent<host::Text>();
    auto& lister = list.AddComponent<ui::Lister>();

    // The whole panel is inactive, so no label in it is active in the hierarchy. The search for a
    // switched-on label therefore cannot go by that.
    lister.List(std::vector<std::string>{"een", "twee"});

    ASSERT_EQ(lister.items.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        Object& item = *lister.items[i];
        EXPECT_EQ(item.Find("Caption")->GetComponent<host::Text>()->GetText(),
                  i == 0 ? "een" : "twee");
        // Off comes before Caption among the children but is switched off, so it must be passed
        // over and stay empty.
        EXPECT_EQ(item.Find("Off")->GetComponent<host::Text>()->GetText(), "");
    }

    // An item without a plain label cannot show a text: it goes, the rest stay.
    lister.items[1]->Find("Caption")->SetActive(false);
    LogCapture log;
    // The first item still has its caption and is reused for the first text. The second has only
    // the rich-text label and switched-off texts left, so it fails alone.
    lister.List(std::vector<std::string>{"drie", "vier"});
    ASSERT_EQ(lister.items.size(), 1u);
    EXPECT_EQ(lister.items[0]->Find("Caption")->GetComponent<host::Text>()->GetText(), "drie");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

namespace {
// A tile that runs a hook when it is enabled (the hook is copied into clones).
class HookedItem : public host::Component {
    HOST_COMPONENT(HookedItem)
public:
    std::function<void()> onEnable;

protected:
    void OnEnable() override {
        // The hook is still empty when this component is added to an active tile, so that first
        // enable step does nothing.
        if (onEnable) onEnable();
    }
};
}  // namespace

TEST(Lister, ASetterThatClearsOrListsAnewEndsTheListingItWasCalledFrom) {
    Scene scene;
    Object& list = scene.CreateObject("List");
    list.CreateChild("Tile").AddComponent<host::Text>();
    Object& placeholder = scene.CreateObject("Empty");
    auto& lister = list.AddComponent<ui::Lister>();
    lister.SetEmptyPlaceholder(&placeholder);
    const std::vector<std::any> contents = {std::string("a"), std::string("b"), std::string("c")};

    // Clears, then fails: the item it failed on is no longer in the list.
    LogCapture log;
    int calls = 0;
    // The setter removes its own item and then throws, so the error handling must cope with an
    // item that is no longer in the list. The error is still logged once.
    lister.List(contents, [&](Object&, const std::any&) {
        ++calls;
        lister.Clear();
        throw ui::ListItemError("gave up");
    });
    EXPECT_EQ(calls, 1) << "the cleared listing goes no further";
    EXPECT_TRUE(lister.items.empty());
    EXPECT_TRUE(placeholder.ActiveSelf());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    scene.RunFrame();
    EXPECT_EQ(list.ChildCount(), 1u) << "only the prototype is left";

    // Lists something else: that listing stands.
    calls = 0;
    lister.List(contents, [&](Object&, const std::any&) {
        ++calls;
        // This call brings no custom setter, so calls is not raised by the inner listing. The
        // outer one must stop without adding b and c behind x.
        lister.List(std::vector<std::string>{"x"});
    });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(lister.items.size(), 1u);
    EXPECT_EQ(lister.items[0]->GetComponent<host::Text>()->GetText(), "x");
    EXPECT_FALSE(placeholder.ActiveSelf());
}

TEST(Lister, AnItemsEnableStepThatClearsOrListsDuringASpawnEnds) {
    {
        ListScene s;
        HookedItem& hook = s.tile.AddComponent<HookedItem>();
        CardLister& lister = s.AddLister();
        // Captured by reference: each clone gets a copy of the hook, and the copies have to share
        // one count.
        int clears = 0;
        // Bounded, so that a lister that keeps spawning fails instead of hanging.
        hook.onEnable = [&] {
            if (++clears < 50) lister.Clear();
        };
        lister.List(FirstCards(3));
        EXPECT_EQ(clears, 1) << "the spawn stops at the clear";
        EXPECT_TRUE(lister.items.empty());
        s.scene.RunFrame();
        EXPECT_EQ(s.list.ChildCount(), 1u) << "the item being made went too";
    }
    {
        ListScene s;
        HookedItem& hook = s.tile.AddComponent<HookedItem>();
        CardLister& lister = s.AddLister();
        int listings = 0;
        hook.onEnable = [&] {
            // Each spawned item enables, which lists again, so the calls nest. The cap of 1000
            // only protects the test; the limit checked below has to come from the lister, which
            // logs an error when it is reached.
            if (++listings < 1000) lister.List(FirstCards(3));
        };
        LogCapture log;
        lister.List(FirstCards(3));
        EXPECT_LT(listings, 100) << "listing from inside a listing is bounded";
        EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
        ASSERT_EQ(lister.items.size(), 3u) << "the innermost listing stands";
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ItemOf(lister.items[i]).shown, &CARDS[i]);
        s.scene.RunFrame();
        // The prototype and the three items of the surviving listing make four.
        EXPECT_EQ(s.list.ChildCount(), 4u) << "every superseded item went";
    }
}
