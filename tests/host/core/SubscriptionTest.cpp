/*
 * Tests that a handler stays on its event for as long as the handle that Subscribe returned stays
 * alive. Source plays the owner of an event, and the tests raise through it and record the calls.
 * They move, reset and destroy handles before and during a raise, and also let the event go before
 * its handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Event.h"

using namespace host;

namespace {

// Passes itself to Event as the owner, which is what lets its own Raise call the event's.
template <class... A>
struct Source {
    Event<Source, A...> event;
    void Raise(A... args) { event.Raise(args...); }
};

// Access counts inside a requires expression: a member that may not be called from here makes the
// concept false instead of stopping the build.
template <class E>
concept RaisableByAnyone = requires(E& e) {
    e.Raise();
};
template <class E>
concept ClearableByAnyone = requires(E& e) {
    e.Clear();
};

static_assert(!RaisableByAnyone<Event<Source<>>> && !ClearableByAnyone<Event<Source<>>>,
              "only the owner raises or clears its event");
static_assert(!std::is_copy_constructible_v<Subscription> &&
                  !std::is_copy_assignable_v<Subscription> &&
                  std::is_nothrow_move_constructible_v<Subscription>,
              "one handle answers for each handler");

}  // namespace

TEST(Subscription, RemovesItsHandlerWhenDestroyedOrReset) {
    Source<int> s;
    std::vector<int> seen;
    {
        const Subscription scoped = s.event.Subscribe([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(scoped.Active());
        s.Raise(1);
    }
    s.Raise(2);
    Subscription reset = s.event.Subscribe([&](int v) { seen.push_back(10 * v); });
    s.Raise(3);
    reset.Reset();
    EXPECT_FALSE(reset.Active());
    reset.Reset();  // twice is harmless
    s.Raise(4);
    // 1 came through scoped and 30 through the second handler; 2 and 4 were raised while no
    // handler was attached.
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
    EXPECT_FALSE(s.event.HasHandlers());
}

TEST(Subscription, MovingKeepsExactlyOneLiveSubscription) {
    Source<> s;
    int a = 0, b = 0;
    Subscription first = s.event.Subscribe([&] { ++a; });
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.Active());  // NOLINT(bugprone-use-after-move): emptied by the move
    first.Reset();                 // the emptied handle removes nothing
    EXPECT_TRUE(moved.Active());
    s.Raise();
    EXPECT_EQ(a, 1);

    // Moving onto a live handle removes the handler that handle had.
    Subscription other = s.event.Subscribe([&] { ++b; });
    // The handler that counts b goes and the one that counts a stays, so the next raise takes a
    // from 1 to 2 and leaves b at 0.
    other = std::move(moved);
    EXPECT_EQ(s.event.HandlerCount(), 1u);
    s.Raise();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    other = std::move(other);  // onto itself: keeps it
    EXPECT_TRUE(other.Active());

    std::vector<Subscription> many;
    for (int i = 0; i < 20; ++i) many.push_back(s.event.Subscribe([&] { ++b; }));
    EXPECT_EQ(s.event.HandlerCount(), 21u) << "growing the vector moved handles, none lost";
    many.clear();
    // Assigning an empty handle drops the last handler, just as Reset would.
    other = Subscription();
    EXPECT_FALSE(s.event.HasHandlers());
}

TEST(Subscription, OutlivingItsEventIsSafe) {
    Subscription sub;
    Subscriptions set;
    {
        Source<std::string> s;
        sub = s.event.Subscribe([](const std::string&) {});
        set += s.event.Subscribe([](const std::string&) {});
        EXPECT_TRUE(sub.Active());
    }
    EXPECT_FALSE(sub.Active());
    sub.Reset();
    set.Clear();
    // Whoever holds the event may go while it raises.
    auto owner = std::make_unique<Source<>>();
    int after = 0;
    // This handler destroys the event that is calling it, so the raise must keep its remaining
    // handlers alive by itself for later to be called.
    Subscription drops = owner->event.Subscribe([&] { owner.reset(); });
    Subscription later = owner->event.Subscribe([&] { ++after; });
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1) << "the raise that began goes on with the handlers it began with";
    EXPECT_FALSE(later.Active());
}

TEST(Subscription, ResetDuringARaiseSkipsOrEndsHandlers) {
    Source<> s;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference, and filled in once
    // Subscribe returns.
    Subscription second;
    Subscription self;
    Subscription first = s.event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();  // another, not yet called
    });
    second = s.event.Subscribe([&] { calls.push_back("second"); });
    self = s.event.Subscribe([&] {
        calls.push_back("self");
        self.Reset();  // the handler that is running
    });
    s.Raise();
    s.Raise();
    // In the first raise, first removes second before its turn, then self runs and removes itself.
    // In the second raise only first is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first"}));
    EXPECT_EQ(s.event.HandlerCount(), 1u);
}

TEST(Subscription, ASetCopiesEmptyAndDropsAllAtOnce) {
    Source<> s;
    int calls = 0;
    Subscriptions set;
    set += s.event.Subscribe([&] { ++calls; });
    set += s.event.Subscribe([&] { ++calls; });
    // The copy starts without handlers instead of sharing them, so clearing set alone is enough to
    // empty the event.
    const Subscriptions copy = set;
    EXPECT_TRUE(copy.Empty()) << "a cloned component subscribes for itself";
    s.Raise();
    EXPECT_EQ(calls, 2);
    set.Clear();
    s.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.event.HasHandlers());
}
